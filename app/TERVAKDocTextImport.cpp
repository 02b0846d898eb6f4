// app/TERVAKDocTextImport.cpp: zones and their building parts added from a tab-separated text file.
#include "app/TERVAKDoc.h"

#include "app/TERVAKApp.h"
#include "envelope/Door.h"
#include "envelope/Floor.h"
#include "envelope/Roof.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "model/Zone.h"
#include "platform/AppContext.h"
#include "platform/FileIO.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TrimText.h"
#include "ui/NumberRefusal.h"
#include "ui/NumberText.h"
#include "ui/UiContext.h"
#include "xml/XmlFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace {

constexpr const char* kCannotOpenText = "Kan ikke åpne tekstfil for lesing (%s)";
constexpr const char* kNoUtf16Text =
    "Tekstfilen %s begynner som UTF-16-tekst, men resten kan ikke leses som UTF-16. Lagre den som "
    "«tekst (tabulatorseparert)» og importer den på nytt.";
constexpr const char* kUnknownKind = "Ukjent elementtype: %s";
constexpr const char* kWrongLine =
    "En feil oppsto ved lesing av linje %d i importfilen (sjekk at formatet er korrekt)";
constexpr const char* kWithoutParent = "En feil oppsto ved lesing av linje %d i importfilen: %s";
// The bound is the import's own, for a project typed in a spreadsheet: a project read from project
// XML may be larger.
constexpr const char* kElementLimit =
    "Importen stoppet ved linje %d: import fra tekstfil fyller prosjektet opp til høyst %zu elementer";
constexpr const char* kImported = "Bygningsdata er importert";
constexpr const char* kNothingImported =
    "Ingen bygningsdata er importert: filen har ingen linjer med elementer";

// A building typed in a spreadsheet is some thousands of lines; the element count is bounded
// further by what a project may hold.
constexpr std::size_t kMaxTextFileBytes = std::size_t{64} << 20;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// A spreadsheet's "Unicode text" is UTF-16 with its byte-order mark.
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// The fields' ranges [m², m³, degrees, m].
constexpr float kMinArea = 1.0f;
constexpr float kMaxArea = 100000.0f;
constexpr float kMaxDirection = 360.0f;
constexpr float kMaxTilt = 90.0f;
constexpr float kMaxPerimeter = 10000.0f;
constexpr float kOtherFloorPerimeter = 40.0f;
constexpr int kMaxWindowCount = 10000;
constexpr float kMinOpeningSize = 0.1f;
constexpr float kMaxOpeningSize = 1000.0f;

// The fields' names in messages.
constexpr std::string_view kZoneAreaName = "Oppvarmet gulvareal";
constexpr std::string_view kVolumeName = "Oppvarmet luftvolum";
constexpr std::string_view kAreaName = "Areal";
constexpr std::string_view kDirectionName = "Retning";
constexpr std::string_view kTiltName = "Helningsvinkel";
constexpr std::string_view kPerimeterName = "Omkrets";
constexpr std::string_view kCountName = "Antall vinduer";
constexpr std::string_view kWidthName = "Bredde vindu";
constexpr std::string_view kHeightName = "Høyde vindu";

// A number field's text without the blanks and double quotes around it; nothing for a quote
// that is not one of a pair around the text.
std::optional<std::string> NumberTextOf(std::string_view field) {
    std::string text = TrimWhiteSpace(field);
    if (text.starts_with('"') || text.ends_with('"')) {
        if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) {
            return std::nullopt;
        }
        text = TrimWhiteSpace(std::string_view(text).substr(1, text.size() - 2));
    }
    return text;
}

// Takes the first field, and its tab, off the front of `line` and gives its text when it holds
// one number (ReadNumberText) and nothing after it, for a thousands separator, a second comma, a
// unit or a word after it would make it another number than the one written.
std::optional<std::string> TakeNumberText(std::string& line) {
    const std::size_t tab = line.find('\t');
    const std::string field = line.substr(0, tab == std::string::npos ? line.size() : tab + 1);
    line.erase(0, field.size());
    std::optional<std::string> text = NumberTextOf(field);
    const CNumberText number = text ? ReadNumberText(*text) : CNumberText{};
    if (number.kind != NumberTextKind::One || number.followedByText) {
        return std::nullopt;
    }
    return text;
}

// The same read as the number it holds.
std::optional<double> TakeNumberField(std::string& line) {
    const std::optional<std::string> text = TakeNumberText(line);
    return text ? ReadOneNumber(*text) : std::nullopt;
}

// The text of the first field of `line`, as a message quotes it.
std::string_view FirstField(std::string_view line) {
    return line.substr(0, line.find('\t'));
}

// The window count: a whole number within [1, kMaxWindowCount], decided on its digits as written
// (ReadOneInteger): "2,0" is whole, "2,5" and "2,00000000000000001" are refused rather than cut
// to 2, and `stop` says so.
bool ReadCount(std::string& line, int& count, int lineNumber, std::string& stop) {
    const std::string text(FirstField(line));
    const std::optional<std::string> field = TakeNumberText(line);
    const std::optional<std::int64_t> number = field ? ReadOneInteger(*field) : std::nullopt;
    if (!number || *number < 1 || *number > kMaxWindowCount) {
        stop = ImportFieldMessage(lineNumber, text, kCountName, 1, kMaxWindowCount, true);
        return false;
    }
    count = static_cast<int>(*number);
    return true;
}

bool IsUtf16(std::string_view bytes) {
    return bytes.starts_with(kUtf16LittleMark) || bytes.starts_with(kUtf16BigMark);
}

// The UTF-8 text of the UTF-16 bytes after their byte-order mark; nothing when they are no UTF-16
// text: an odd count, or a surrogate without its pair.
std::optional<std::string> DecodeUtf16(std::string_view bytes) {
    const bool little = bytes.starts_with(kUtf16LittleMark);
    bytes.remove_prefix(kUtf16LittleMark.size());
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second);
    }
    if (!IsValidUtf16(units)) {
        return std::nullopt;
    }
    return Utf16ToUtf8(units);
}

// The file's text as UTF-8: UTF-16 after its mark, else UTF-8 after any mark of its own, its
// malformed bytes taken as Windows-1252; nothing for UTF-16 that cannot be read.
std::optional<std::string> TextOfFile(std::string_view bytes) {
    if (IsUtf16(bytes)) {
        return DecodeUtf16(bytes);
    }
    if (bytes.starts_with(kUtf8Mark)) {
        bytes.remove_prefix(kUtf8Mark.size());
    }
    return RepairUtf8(bytes);
}

std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

int FloorTypeOf(const std::string& word) {
    if (word == "external") {
        return FloorType::kOutdoorAir;
    }
    return word == "unheated_zone" ? FloorType::kUnheatedZone : FloorType::kGround;
}

// The element a line of each kind but "zone" goes into, and what the line is without it.
enum class LineParent { Zone, FacadeOrRoof, Facade };

struct CChildLine {
    std::string_view kind;
    LineParent parent;
    const char* withoutParent;
    int (CTERVAKDoc::*import)(std::string& line);
};

// A number field of a line, where its value goes and the name a message gives it.
struct CNumberField {
    float& value;
    float lowest;
    float highest;
    std::string_view name;
};

// The fields in their order: at the first refused one, false and `stop` names the field, what
// it held and what it takes.
bool ReadNumbers(std::string& line, std::initializer_list<CNumberField> fields, int lineNumber,
                 std::string& stop) {
    for (const CNumberField& field : fields) {
        const std::string text(FirstField(line));
        if (CTERVAKDoc::ReadTabbedFloat(line, field.value, field.lowest, field.highest) == 0) {
            stop = ImportFieldMessage(lineNumber, text, field.name, field.lowest, field.highest, false);
            return false;
        }
    }
    return true;
}

// The closing message with the line about renamed zones below it.
std::string WithNotice(const std::string& message, const std::string& notice) {
    return notice.empty() ? message : message + "\n\n" + notice;
}

std::size_t CountElements(const CInputPage& element) {
    std::size_t count = 1;
    for (const auto& child : element.GetChildren()) {
        count += CountElements(*child);
    }
    return count;
}

} // namespace

int CTERVAKDoc::ImportElementsFromText(const std::string& path) {
    std::string error;
    const auto bytes = ReadFileBytes(path, kMaxTextFileBytes, error);
    if (!bytes || project == nullptr) {
        ShowMessage(FormatString(kCannotOpenText, path.c_str()));
        return 0;
    }
    const std::optional<std::string> text =
        TextOfFile(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!text) {
        ShowMessage(FormatString(kNoUtf16Text, path.c_str()));
        return 0;
    }
    const std::size_t limit = app.Context().State<CProjectFileBounds>().DocumentBudget(0) /
                              CProjectFileBounds::kLargestElementBytes;
    const std::size_t present = CountElements(*project);
    textImport = CTextImport{};
    textImport.elementLimit = limit;
    textImport.elementsLeft = limit > present ? limit - present : 0;
    textImport.zoneNames = CZoneNames(*project);
    const int result = ImportTextLines(*text);
    // Elements of the lines before a wrong one stay: the tree must show them and a close must
    // ask to save them.
    if (textImport.madeElements) {
        ConnectViews(true);
        modified = true;
    }
    textImport = CTextImport{};
    return result;
}

// The closing message tells of the zones that came under another name, also after a stop.
int CTERVAKDoc::ImportTextLines(std::string_view text) {
    for (textImport.lineNumber = 1; !text.empty(); ++textImport.lineNumber) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string line(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (ImportTextLine(std::move(line)) == 0) {
            const std::string stop = textImport.stopMessage.empty()
                                         ? FormatString(kWrongLine, textImport.lineNumber)
                                         : textImport.stopMessage;
            ShowMessage(WithNotice(stop, textImport.zoneNames.Notice()));
            return 0;
        }
    }
    if (!textImport.madeElements) {
        ShowMessage(kNothingImported);
        return 0;
    }
    app.Ui().ShowMessage(WithNotice(kImported, textImport.zoneNames.Notice()), MessageButtons::Ok,
                         MessageIcon::Information);
    return 1;
}

int CTERVAKDoc::ImportTextLine(std::string line) {
    line.erase(0, std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.empty() || line.find("//") != std::string::npos) {
        return 1;
    }
    const std::string kind = LowerAscii(ReadTabbedField(line));
    if (kind == "zone") {
        return ImportZoneLine(line);
    }
    static constexpr CChildLine kChildLines[] = {
        {"wall", LineParent::Zone, "vegg uten sone", &CTERVAKDoc::ImportWallLine},
        {"roof", LineParent::Zone, "tak uten sone", &CTERVAKDoc::ImportRoofLine},
        {"floor", LineParent::Zone, "gulv uten sone", &CTERVAKDoc::ImportFloorLine},
        {"window", LineParent::FacadeOrRoof, "vindu uten vegg/tak", &CTERVAKDoc::ImportWindowLine},
        {"door", LineParent::Facade, "dør uten vegg", &CTERVAKDoc::ImportDoorLine},
    };
    const auto* child = std::ranges::find(kChildLines, kind, &CChildLine::kind);
    if (child == std::ranges::end(kChildLines)) {
        ShowMessage(FormatString(kUnknownKind, kind.c_str()));
        return 0;
    }
    const bool hasParent = [this, parent = child->parent] {
        switch (parent) {
        case LineParent::Zone:
            return textImport.zone != nullptr;
        case LineParent::FacadeOrRoof:
            return textImport.facade != nullptr || textImport.roof != nullptr;
        case LineParent::Facade:
            return textImport.facade != nullptr;
        }
        return false;
    }();
    if (!hasParent) {
        textImport.stopMessage = FormatString(kWithoutParent, textImport.lineNumber, child->withoutParent);
        return 0;
    }
    return (this->*child->import)(line);
}

int CTERVAKDoc::ImportZoneLine(std::string& line) {
    const std::string name = ReadTabbedField(line);
    float area = 0;
    float volume = 0;
    if (!ReadNumbers(line,
                     {{area, kMinArea, kMaxArea, kZoneAreaName}, {volume, kMinArea, kMaxArea, kVolumeName}},
                     textImport.lineNumber, textImport.stopMessage) ||
        !TakeImportedElement()) {
        return 0;
    }
    textImport.zone = &CZone::Create(this, *project, textImport.zoneNames.Take(name), area, volume);
    return 1;
}

int CTERVAKDoc::ImportWallLine(std::string& line) {
    std::string name = ReadTabbedField(line);
    float area = 0;
    float direction = 0;
    if (!ReadNumbers(line,
                     {{area, kMinArea, kMaxArea, kAreaName}, {direction, 0, kMaxDirection, kDirectionName}},
                     textImport.lineNumber, textImport.stopMessage) ||
        !TakeImportedElement()) {
        return 0;
    }
    textImport.facade = &CWall::Create(this, *textImport.zone, std::move(name), area, direction);
    textImport.roof = nullptr;
    return 1;
}

int CTERVAKDoc::ImportRoofLine(std::string& line) {
    std::string name = ReadTabbedField(line);
    float area = 0;
    float direction = 0;
    float tilt = 0;
    if (!ReadNumbers(line,
                     {{area, kMinArea, kMaxArea, kAreaName},
                      {direction, 0, kMaxDirection, kDirectionName},
                      {tilt, 0, kMaxTilt, kTiltName}},
                     textImport.lineNumber, textImport.stopMessage) ||
        !TakeImportedElement()) {
        return 0;
    }
    textImport.roof = &CRoof::Create(this, *textImport.zone, std::move(name), area, direction, tilt);
    textImport.facade = nullptr;
    return 1;
}

// Only a floor on the ground reads a perimeter; the others take a fixed one.
int CTERVAKDoc::ImportFloorLine(std::string& line) {
    std::string name = ReadTabbedField(line);
    const int floorType = FloorTypeOf(ReadTabbedField(line));
    float area = 0;
    float perimeter = kOtherFloorPerimeter;
    if (!ReadNumbers(line, {{area, kMinArea, kMaxArea, kAreaName}}, textImport.lineNumber,
                     textImport.stopMessage) ||
        (floorType == FloorType::kGround &&
         !ReadNumbers(line, {{perimeter, 0, kMaxPerimeter, kPerimeterName}}, textImport.lineNumber,
                      textImport.stopMessage)) ||
        !TakeImportedElement()) {
        return 0;
    }
    CFloor::Create(this, *textImport.zone, std::move(name), floorType, area, perimeter);
    return 1;
}

// The group goes into the facade whose line came last, else the roof.
int CTERVAKDoc::ImportWindowLine(std::string& line) {
    std::string name = ReadTabbedField(line);
    int count = 0;
    float width = 0;
    float height = 0;
    if (!ReadCount(line, count, textImport.lineNumber, textImport.stopMessage) ||
        !ReadNumbers(line,
                     {{width, kMinOpeningSize, kMaxOpeningSize, kWidthName},
                      {height, kMinOpeningSize, kMaxOpeningSize, kHeightName}},
                     textImport.lineNumber, textImport.stopMessage) ||
        !TakeImportedElement()) {
        return 0;
    }
    CInputPage& parent = textImport.facade != nullptr ? static_cast<CInputPage&>(*textImport.facade)
                                                      : static_cast<CInputPage&>(*textImport.roof);
    CWindow::Create(this, parent, std::move(name), count, width, height);
    return 1;
}

int CTERVAKDoc::ImportDoorLine(std::string& line) {
    std::string name = ReadTabbedField(line);
    float area = 0;
    if (!ReadNumbers(line, {{area, kMinOpeningSize, kMaxOpeningSize, kAreaName}}, textImport.lineNumber,
                     textImport.stopMessage) ||
        !TakeImportedElement()) {
        return 0;
    }
    CDoor::Create(this, *textImport.facade, std::move(name), area);
    return 1;
}

bool CTERVAKDoc::TakeImportedElement() {
    if (textImport.elementsLeft == 0) {
        textImport.stopMessage = FormatString(kElementLimit, textImport.lineNumber, textImport.elementLimit);
        return false;
    }
    --textImport.elementsLeft;
    textImport.madeElements = true;
    return true;
}

std::string CTERVAKDoc::ReadTabbedField(std::string& line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) {
        return {};
    }
    std::string field = line.substr(0, tab);
    line.erase(0, tab + 1);
    return field;
}

int CTERVAKDoc::ReadTabbedFloat(std::string& line, float& value, float lowest, float highest) {
    const std::optional<double> number = TakeNumberField(line);
    const float read = number ? NarrowToFloat(*number) : 0.0f;
    if (!number || !std::isfinite(read) || read < lowest || read > highest) {
        return 0;
    }
    value = read;
    return 1;
}
