// results/Header.cpp: the page header's report titles, line formats and stored layout.
#include "results/Header.h"

#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <stdexcept>

// Builds the text that identifies a run and moves it through an archive. The constructor picks the
// report title by kind, Fill then formats the nine lines, the last of them from that title, and
// Serialize stores both after the base part. A default-constructed header has no title until it is
// loaded.
constinit const CRuntimeClass CHeader::runtimeClass{"CHeader", 1, &CGraphicsItem::runtimeClass,
                                                    &CreateObject<CHeader>};

namespace {

// Indexed by report kind, so the order is fixed; a missing entry would still compile and give an
// empty title.
constexpr std::array<std::string_view, CHeader::kReportKinds> kReportTitles{
    "Resultater sommersimulering",  "Resultater vintersimulering",  "Resultater årssimulering",
    "Evaluering Energiregler 2007", "Evaluering Energiregler 2010", "Energimerke",
    "Evaluering passivhus",         "Evaluering lavenergihus",      "Lønnsomhet tiltak",
    "Evaluering Energiregler 2016",
};

constexpr std::size_t kLongestShownPath = 80;
constexpr std::size_t kPathHeadCharacters = 3;
// 3 characters, the three dots and these 74 make 80, the longest length shown uncut.
constexpr std::size_t kPathTailCharacters = 74;

// The last `count` characters of UTF-8 text.
std::string_view Utf8Right(std::string_view text, std::size_t count) {
    const std::size_t length = Utf8Length(text);
    std::size_t pos = 0;
    // Adding count, not subtracting it from length, keeps the unsigned test from wrapping when
    // count is larger; of 100 characters with count 74, 26 are skipped.
    for (std::size_t skipped = 0; skipped + count < length; ++skipped) {
        DecodeUtf8(text, pos);
    }
    return text.substr(pos);
}

std::string Concat(std::string_view label, std::string_view value) {
    std::string line(label);
    line += value;
    return line;
}

} // namespace

CHeader::CHeader(int reportKind) : CGraphicsItem(kPageHeader) {
    if (reportKind < 0 || reportKind >= kReportKinds) {
        throw std::out_of_range("report kind " + std::to_string(reportKind));
    }
    reportTitle = kReportTitles[static_cast<std::size_t>(reportKind)];
}

std::string ShortenInputPath(std::string_view path) {
    if (Utf8Length(path) <= kLongestShownPath) {
        return std::string(path);
    }
    std::string shown = Utf8Left(path, kPathHeadCharacters) + "...";
    const std::size_t separator = path.find_last_of("\\/");
    shown += separator == std::string_view::npos ? Utf8Right(path, kPathTailCharacters) : path.substr(separator);
    return shown;
}

void CHeader::Fill(const CHeaderSource& source, std::string_view simulationName, std::string_view projectName,
                   std::string_view zoneName) {
    const CTimeFields t = source.now.GetLocal();
    // The viewer finds lines by index: it measures line height on the third and draws the ninth at
    // the foot.
    lines = {
        Concat("Simuleringsnavn: ", simulationName),
        FormatString("Tid/dato simulering: %02d:%02d %d/%d-%d", t.hour, t.minute, t.day, t.month, t.year),
        FormatString("Programversjon: %.3f", source.programVersion),
        Concat("Simuleringsansvarlig: ", source.responsible),
        Concat("Firma: ", source.company),
        Concat("Inndatafil: ", ShortenInputPath(source.inputPath)),
        Concat("Prosjekt: ", projectName),
        Concat("Sone: ", zoneName),
        Concat("TERVAK; ", reportTitle),
    };
}

void CHeader::Serialize(CArchive& ar) {
    CGraphicsItem::Serialize(ar);
    if (ar.IsStoring()) {
        // No line count is written, so another kLineCount would shift every later read of existing
        // files.
        for (const std::string& line : lines) {
            ar << line;
        }
        ar << reportTitle;
        return;
    }
    for (std::string& line : lines) {
        ar >> line;
    }
    ar >> reportTitle;
}
