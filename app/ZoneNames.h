// app/ZoneNames.h: the names the project's zones have, and a free one for each zone that comes in.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CInputPage;
class CProject;

// Two zones of one name make every run refuse to start, so a zone that is pasted or imported
// under a name the project has takes the first free "<name> (2)", "<name> (3)" ... instead. The
// names are collected once, so that a file of thousands of zones costs no search per zone; the
// renames are kept for the notice the paste or import shows.
class CZoneNames {
public:
    CZoneNames() = default;
    // The names of the zones of `project`, but not that of `except`.
    explicit CZoneNames(const CProject& project, const CInputPage* except = nullptr);

    // `name` when no zone has it, else the first free numbered name; the name returned is taken
    // from then on. An empty name stays empty: the input check asks for one.
    std::string Take(const std::string& name);
    // Gives `zone` the name Take answers for its own.
    void Rename(CInputPage& zone);
    // The line that tells which zones were renamed; empty when none was.
    std::string Notice() const;

private:
    struct CRename {
        std::string from;
        std::string to;
    };

    std::unordered_set<std::string> taken;
    std::unordered_map<std::string, int> nextNumber; // per name: the first number not yet tried
    std::vector<CRename> renames;                    // the first few, for the notice
    std::size_t renameCount = 0;
};
