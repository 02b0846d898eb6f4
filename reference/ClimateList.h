// reference/ClimateList.h: the program's list of climate locations, and the climate file that holds it.
#pragma once

#include "platform/ReplacedFileKeeper.h"
#include "reference/NewClimate.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class IClimateQuestions;
class IClock;
class IMessageBox;

// Program-wide state, reached through CAppContext::State<CClimateList>(). The list owns its
// locations in file order; climate elements point into it. The climate file is one archive
// holding the list as an object list of CNewClimate.
class CClimateList {
public:
    using Locations = std::vector<std::unique_ptr<CNewClimate>>;

    CClimateList();

    Locations& GetLocations() { return locations; }
    const Locations& GetLocations() const { return locations; }
    // The first location named exactly `name`, or null.
    CNewClimate* Find(std::string_view name) const;

    // Who answers the questions of a project load about its stored location. Without one the
    // first answers are taken: the list's location of that name, or adding a missing one.
    void SetQuestions(IClimateQuestions* answering) { questions = answering; }
    IClimateQuestions* GetQuestions() const { return questions; }
    // Who writes the climate file when a project load has added a location (the application);
    // without one the location stays in the list for this run of the program only.
    void SetFileStore(std::function<void()> store) { fileStore = std::move(store); }
    void StoreFile() const;

    // Reads the climate file at `path`, waiting while another program holds it, into a new list
    // that replaces this one only when the whole file was read; a file missing or not read there
    // is read from the installed copy at `installed`, when one is given. When the file is missing,
    // locked beyond the retries or damaged, shows "Kan ikke åpne klimafil for lesing (%1)" with the
    // file and why; without an installed copy that reads, keeps the list and puts one default
    // location at its head. A file that exists but did not
    // read, or a missing one beside a backup that reads, is then never written while this list
    // lives (MaySaveFile false): the message says so and names the backup when it reads. Meant for
    // start-up, before any element points into the list.
    bool Load(const std::filesystem::path& path, IClock& clock, IMessageBox& messages,
              const std::filesystem::path& installed = {});
    // False after a load that did not read the file: the list is not the user's and is not saved.
    bool MaySaveFile() const { return replacedFile.MayBeSaved(); }
    // Why the list is not saved, naming the file the last load could not read and the backup to
    // copy back when it reads: "Klimadatabasen lagres ikke: klimafilen (%1) kunne ikke leses da
    // TERVAK startet." `consequence` follows the first sentence.
    std::string NotSavedText(std::string_view consequence = {}) const;
    // Writes the list to a temporary file beside `path` and renames it over the old file; when
    // that fails the old file stays and "Kan ikke lagre klimafil" is shown with the cause. The file
    // it replaces is kept first (CReplacedFileKeeper: a readable one as climate-forrige.dat, one
    // that does not read aside as climate.dat.bak), and a file that another program changed is
    // named with where it went. While MaySaveFile is false nothing is written or shown: the
    // editor and the questions about a project's location have said so.
    bool Save(const std::filesystem::path& path, IClock& clock, IMessageBox& messages);

    // The bytes of a climate file holding `locations`, written to `ar` or into a new buffer.
    static void Store(const Locations& locations, CArchive& ar);
    static std::vector<std::uint8_t> Store(const Locations& locations);
    // The locations of a climate file's bytes; throws CArchiveException when they do not match the layout.
    static Locations Parse(std::span<const std::uint8_t> bytes);

private:
    Locations locations;
    std::filesystem::path filePath; // of the last load
    CReplacedFileKeeper replacedFile;

    // What the program gives: who answers, who stores
    IClimateQuestions* questions = nullptr; // not owned
    std::function<void()> fileStore;
};
