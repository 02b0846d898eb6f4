// platform/TemporaryFolder.h: a private folder for tests, removed with all it holds.
#pragma once

#include <filesystem>

class CTemporaryFolder {
public:
    // Creates a new folder below the system's temporary folder; throws std::runtime_error when it cannot.
    CTemporaryFolder();
    ~CTemporaryFolder();
    CTemporaryFolder(const CTemporaryFolder&) = delete;
    CTemporaryFolder& operator=(const CTemporaryFolder&) = delete;

    const std::filesystem::path& GetPath() const { return path; }

private:
    std::filesystem::path path;
};
