// OpenSSL stays behind the platform's interface: only the platform's sources and its internal
// header include an OpenSSL header or that header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

// "#include <openssl/...>" or "#include "platform/OpenSsl.h"", with any blanks between.
bool IncludesOpenSsl(const std::string& line) {
    // Blanks may stand before the hash. The npos test has to come first, because a blank line has
    // no character to index.
    const std::size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] != '#') {
        return false;
    }
    const std::size_t directive = line.find_first_not_of(" \t", hash + 1);
    // The 7 is the length of "include". compare() throws when it starts beyond the end of the
    // string, hence the npos test before it.
    if (directive == std::string::npos || line.compare(directive, 7, "include") != 0) {
        return false;
    }
    const std::size_t name = line.find_first_not_of(" \t", directive + 7);
    // `name` is the opening quote or angle bracket, and name + 1 steps over it without asking
    // which it is. The 8 and 18 are the lengths of the two texts compared.
    return name != std::string::npos &&
           (line.compare(name + 1, 8, "openssl/") == 0 || line.compare(name + 1, 18, "platform/OpenSsl.h") == 0);
}

// Takes a path relative to the source root, which must not be empty since its first component is
// read. A .cpp file at any depth below platform qualifies.
bool MayIncludeOpenSsl(const std::filesystem::path& relative) {
    const std::string folder = relative.begin()->string();
    return relative == std::filesystem::path("platform/OpenSsl.h") ||
           (folder == "platform" && relative.extension() == ".cpp");
}

TEST(OpenSslLayout, OnlyThePlatformSourcesIncludeOpenSsl) {
    const std::filesystem::path root = TERVAK_SOURCE_DIR;
    std::vector<std::string> offenders;
    int sources = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != decltype(it)(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name.starts_with("build") || name.starts_with('.'))) {
            // Must be called before the iterator advances, or the walk would enter the folder;
            // this is why the loop holds the iterator itself.
            it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (!it->is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        ++sources;
        const std::filesystem::path relative = std::filesystem::relative(it->path(), root);
        std::ifstream in(it->path());
        for (std::string line; std::getline(in, line);) {
            if (IncludesOpenSsl(line) && !MayIncludeOpenSsl(relative)) {
                offenders.push_back(relative.string() + ": " + line);
            }
        }
    }
    // A wrong root would yield no offenders and pass unnoticed; this makes sure that a real source
    // tree was read.
    EXPECT_GT(sources, 100);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(offenders.empty()) << offenders.front();
}

} // namespace

} // namespace TERVAK_TEST_UNIT
