// tests/ui/CheckedFixtureFile.h: a file a test writes as its fixture, through the one way the programs
// write a file at a path the user names, checked against no place of theirs.
#pragma once

#include "ui/UserFileWrites.h"

#include <filesystem>

inline CCheckedFile CheckedFixtureFile(const std::filesystem::path& path) {
    return CUserFileWrites(kFileNotSavedText, CProtectedFiles(), CNamedFile{"filen", path})
        .GetFiles()
        .front();
}
