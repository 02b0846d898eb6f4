// platform/TemporaryFolder.cpp: mkdtemp and recursive removal.
#include "platform/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

// Ties a uniquely named folder to the object's lifetime: made on construction, deleted with its
// contents on destruction.
CTemporaryFolder::CTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tervak-test-XXXXXX").string();
    // The call overwrites the six X characters in place, so `pattern` then holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder: " + std::string(std::strerror(errno)));
    }
    path = pattern;
}

CTemporaryFolder::~CTemporaryFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
