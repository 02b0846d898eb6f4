// platform/RecordingProcessLauncher.cpp: the recording launcher.
#include "platform/RecordingProcessLauncher.h"

// Starts nothing: it stores a copy of each request in call order and returns the preset result.
bool CRecordingProcessLauncher::Launch(const std::filesystem::path& program,
                                       const std::vector<std::string>& arguments) {
    launches.push_back({program, arguments});
    return result;
}
