// The fixture files of the import tests: small files written by hand in tests/import/fixtures/,
// each showing one structure that files of authoring programs have.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace import_test {

inline std::filesystem::path FixturePath(const std::string& name) {
    return std::filesystem::path(TERVAK_SOURCE_DIR) / "tests" / "import" / "fixtures" / name;
}

// The whole text of the fixture file `name`; empty when it cannot be read.
inline std::string ReadFixture(const std::string& name) {
    std::ifstream file(FixturePath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace import_test
