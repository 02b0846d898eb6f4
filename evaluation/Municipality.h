// evaluation/Municipality.h: the municipalities that identify a labelled building, before and from
// the 2020 reform, and the renumbering of older municipality numbers.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CAppContext;
class IClipboard;
class IElementDocument;
class XmlDoc;

// The county of the current numbering that `number` lies in, 0-10 (see kCountyNames), or -1.
int GetCountyIndex(int number);

// One municipality of a list file: its name and its number (1-10000; 0 in an empty entry).
class CMunicipality {
public:
    CMunicipality() = default;
    CMunicipality(std::string name, int number) : name(std::move(name)), number(number) {}

    std::string GetName() const { return name; }
    int GetNumber() const { return number; }
    // The county of a current municipality, 0-10 (see kCountyNames), or -1.
    int GetCountyIndex() const { return ::GetCountyIndex(number); }

private:
    std::string name;
    int number = 0;
};

// "Oslo" ... "Troms og Finnmark", by county index.
inline constexpr std::string_view kCountyNames[] = {
    "Oslo",      "Viken",    "Innlandet",        "Vestfold og Telemark",
    "Agder",     "Rogaland", "Vestland",         "Møre og Romsdal",
    "Trøndelag", "Nordland", "Troms og Finnmark"};

// A table of municipalities with a fixed capacity that counts the empty entry closing it, so a
// capacity of 430 holds 429 municipalities. The entries stay where they are for the life of the
// table: a label keeps pointing at its municipality's entry when the lists are read again.
class CMunicipalityList {
public:
    explicit CMunicipalityList(int capacity)
        : capacity(capacity), entries(static_cast<std::size_t>(std::max(capacity, 1))) {}

    int GetCapacity() const { return capacity; }
    // The municipalities before the closing entry.
    std::span<const CMunicipality> GetEntries() const { return {entries.data(), count}; }
    // The entry numbered `number`, or null.
    const CMunicipality* Find(int number) const;
    // Writes `read` over the first entries and closes the table after them; more than
    // capacity - 1 are cut to that many.
    void Assign(const std::vector<CMunicipality>& read);

private:
    int capacity;
    std::vector<CMunicipality> entries; // sized once, never moved
    std::size_t count = 0;
};

// A value brought to the current numbering: the number as given with its name in the older table
// (empty when not there), and the current municipality.
struct CMunicipalityRenumbering {
    int oldNumber = 0;
    std::string oldName;
    int newNumber = 0;
    std::string newName;
};

// Tells the user of a renumbered value (dialog 1331 in the program).
class IMunicipalityNotice {
public:
    virtual ~IMunicipalityNotice() = default;
    virtual void ShowRenumbering(const CMunicipalityRenumbering& renumbering) = 0;
};

// The two tables, program-wide state of the application context (context.State<CMunicipalities>()),
// refilled whenever a project document is made, and where renumbering notices go (none: shown to
// nobody, as in a run without a window).
struct CMunicipalities {
    CMunicipalityList older{430};
    CMunicipalityList current{360};
    IMunicipalityNotice* notice = nullptr;
    std::array<std::string, 2> toldUnread; // of the older and the current list file: the message
                                           // last shown that it gave no list; empty once it did
};

// Fill the older or the current table from a parsed list file: false for a wrong root or more
// municipalities than the table holds ("Kan ikke lese data fra '<file>': <why>.", the file the
// document was loaded from, else "kommunenr.xml"), a number out of range or an unknown child
// (message 63585; what was read before stays), and for a root without children (the table is
// then as it was).
bool LoadMunicipalities(CAppContext& context, const XmlDoc& document);
bool LoadMunicipalities2020(CAppContext& context, const XmlDoc& document);
// Reads both list files: the path of "Files"/"Municipalities" (default "kommunenr.xml"), then the
// same path with "kommunenr2020.xml" for "kommunenr.xml". A file that is missing, cannot be read
// or does not parse leaves its table as it was and is told ("Kan ikke lese data fra '<path>':
// filen finnes ikke."), once for as long as it stays so.
void ReadMunicipalityLists(CAppContext& context);

// The current municipality for a number of either numbering, or null. A renumbered value is
// told to the notice and marks `document` (when there is one) modified.
const CMunicipality* FindMunicipality(CAppContext& context, int number, IElementDocument* document);

// One line "county\tname\n" per municipality of the older table; no command uses it.
std::string FormatMunicipalityClipboardList(const CMunicipalities& tables);
// Puts that list on the clipboard as plain text: false when the clipboard refused it.
bool CopyMunicipalityList(const CMunicipalities& tables, IClipboard& clipboard);
