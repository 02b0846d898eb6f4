// ui/UserFileWrites.h: the one way the programs write a file at a path the user names: all of a
// writer's files checked at once, where the save will put them, and each written only as checked.
#pragma once

#include "ui/ProtectedFiles.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CUserFileWrites;

// A file of a writer that passed the check, and the one way to write it. Only CUserFileWrites
// makes one.
class CCheckedFile {
public:
    // How the messages name it, and its path as the writer named it.
    const std::string& GetWhat() const { return target.what; }
    const std::filesystem::path& GetPath() const { return target.path; }
    // Where the save lands (WrittenPlace).
    const std::filesystem::path& GetPlace() const { return place; }

    // Saves `bytes` there in one piece (SaveFileAtomically). A file of another kind that took the
    // place since the check is not replaced: false, with EEXIST in errno and the reason in `error`.
    bool Write(std::span<const std::uint8_t> bytes, std::string& error) const;

private:
    friend class CUserFileWrites;
    CCheckedFile(CNamedFile target, std::filesystem::path place)
        : target(std::move(target)), place(std::move(place)) {}

    CNamedFile target;
    std::filesystem::path place;
};

// The files one writer is about to write, checked at once before any of them is written: none
// lands on a place in `places` nor on the place of another of them (CProtectedFiles::FindReplaced),
// and a file with a kind replaces only an empty file or one of its kind ("<refusal>: <target>
// '<path>' finnes og er ikke <a file of the kind>; filen ville blitt skrevet over. Velg et annet
// navn for <target>."). Each place is found as the save will find it: a link is followed as the
// save follows it, also where nothing is at its end yet. A target without a path takes no place:
// its write fails as a save to no path does.
class CUserFileWrites {
public:
    // Nothing checked: nothing may be written.
    CUserFileWrites() = default;
    CUserFileWrites(std::string_view refusal, const CProtectedFiles& places,
                    std::span<const CNamedFile> targets);
    CUserFileWrites(std::string_view refusal, const CProtectedFiles& places, const CNamedFile& target)
        : CUserFileWrites(refusal, places, std::span(&target, 1)) {}

    // Why none of the files may be written; empty when every one may.
    const std::string& GetRefusal() const { return refusal; }
    bool IsRefused() const { return !refusal.empty(); }
    // The files checked, in the order given; none when the check refused them.
    const std::vector<CCheckedFile>& GetFiles() const { return files; }
    // The checked file named `what`; null when there is none.
    const CCheckedFile* Find(std::string_view what) const;

private:
    std::string refusal;
    std::vector<CCheckedFile> files;
};
