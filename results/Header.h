// results/Header.h: the page header that begins every section of a result file.
#pragma once

#include "platform/Time.h"
#include "results/GraphicsItem.h"

#include <array>
#include <string>
#include <string_view>

// What the header shows about the run beyond its three names; the run fills it from the clock,
// the program, the project and the document.
struct CHeaderSource {
    CTime now;                 // when the header is filled, shown in CET/CEST
    double programVersion = 0; // shown with three decimals and a decimal point
    std::string responsible;   // the project's person responsible
    std::string company;       // the company name the application holds
    std::string inputPath;     // path of the project document
};

// The report title and nine formatted lines that identify the run. The viewer repeats it at the
// top of every page and never lets it be copied (item kind 0). It stores the base part with an
// empty title.
class CHeader : public CGraphicsItem {
public:
    static constexpr int kLineCount = 9;
    static constexpr int kReportKinds = 10;

    CHeader() : CGraphicsItem(kPageHeader) {}
    // Report kind 0 to 9 (summer, winter, year, the evaluations, energy label, profitability)
    // chooses the report title; another kind throws std::out_of_range.
    explicit CHeader(int reportKind);

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Formats the nine lines: simulation name, time and date, program version, person
    // responsible, company, input file, project, zone (or section), and the product line.
    void Fill(const CHeaderSource& source, std::string_view simulationName, std::string_view projectName,
              std::string_view zoneName);

    // Stored layout: base part (empty title, kind 0, further value 0); the nine lines; report title.
    void Serialize(CArchive& ar) override;

    const std::array<std::string, kLineCount>& GetLines() const { return lines; }
    const std::string& GetReportTitle() const { return reportTitle; }

private:
    std::array<std::string, kLineCount> lines;
    std::string reportTitle;
};

// The input file as the header shows it: a path longer than 80 characters becomes its first 3
// characters, "..." and the part from its last '\' or '/' on (the separator included); without
// a separator, its first 3 characters, "..." and its last 74. Characters, not bytes, are counted.
std::string ShortenInputPath(std::string_view path);
