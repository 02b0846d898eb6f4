// Small result items and files built in code, shared by the result tests.
#include "ResultFixtures.h"

#include "results/BarChart.h"
#include "results/EnergyMark2Chart.h"
#include "results/EnergyMarkChart.h"
#include "results/EvalTable.h"
#include "results/Graph.h"
#include "results/HeatingMarkBar.h"
#include "results/MultilineTable.h"
#include "results/PieChart.h"
#include "results/ResultItemClasses.h"

#include <array>

namespace {

// Built at start-up like other namespace-scope vectors, so no fixture that uses it should run from
// a static initialiser in another source file. Its length sets how many values MonthlyBars needs.
const std::vector<std::string> kMonths{"Jan", "Feb", "Mar"};

std::unique_ptr<CTable> KeyFigures() {
    auto table = std::make_unique<CTable>();
    // Two headings leave one value column beside the labels, hence one format, and the two labels
    // need two values.
    table->FillNumbers("Nøkkeltall", {"Beskrivelse", "Verdi"}, {"Areal", "Volum"}, {"%.1f m²"},
                       std::vector<float>{120.5f, 300.0f});
    return table;
}

std::unique_ptr<CEvalTable> Evaluation() {
    auto table = std::make_unique<CEvalTable>();
    // The marks number one more than the rows: the first is for the title and heading bands, the
    // next for the single row. Three headings and one label need two cells.
    table->FillTextsMarked("Krav", {"Krav", "Verdi", "Oppfylt"}, {"U-verdi vegg"}, {"0,18", "Ja"},
                           std::vector<std::int32_t>{1, 1});
    return table;
}

std::unique_ptr<CMultilineTable> InputTable() {
    auto table = std::make_unique<CMultilineTable>();
    // The cell holds a CR LF pair, which the table breaks as one line end, so it takes two lines
    // and not three.
    table->FillTexts("Inndata", {"Felt", "Verdi"}, {"Kommentar"}, {"linje 1\r\nlinje 2"});
    return table;
}

std::unique_ptr<CBarChart> MonthlyBars() {
    auto chart = std::make_unique<CBarChart>();
    const std::array<COLORREF, 2> colours{RGB(242, 32, 37), RGB(0, 0, 255)};
    // Two series over three months need 2 × 3 = 6 values. One of them is negative, so the chart
    // also has a bar below zero.
    chart->SetBars("Månedlig netto energibehov", "[kWh]", kMonths, {"Romoppvarming", "Varmtvann"}, colours, 100,
                   -20, 100, std::vector<float>{10, 1, 20, 2, -5, 3}, 20, "%.0f");
    return chart;
}

std::unique_ptr<CGraph> DayGraph() {
    auto graph = std::make_unique<CGraph>();
    const std::vector<float> hours{0, 12, 24};
    const std::vector<float> air{21.5f, 24.0f, 22.0f};
    const std::vector<float> outdoor{15, 28, 17};
    // Spans own nothing, so the vectors above must live until SetCurves returns. Both curves share
    // the same hours, and each has as many y values as there are hours, three.
    const std::array<std::span<const float>, 2> x{hours, hours};
    const std::array<std::span<const float>, 2> y{air, outdoor};
    const std::array<COLORREF, 2> colours{RGB(128, 0, 0), RGB(0, 128, 0)};
    graph->SetCurves("Temperaturer", "[°C]", "Tid [h]", {"Lufttemperatur", "Utetemperatur"}, colours, "%.0f",
                     "%.0f", "%.1f", "%.1f", 100, 0, 10, 24, 30, x, y, 1, 2);
    return graph;
}

std::unique_ptr<CPieChart> BudgetPie() {
    auto pie = std::make_unique<CPieChart>();
    const std::array<COLORREF, 2> colours{RGB(255, 255, 0), RGB(0, 255, 0)};
    // Three labelled values but only two slices and two colours: the last value is the total, 30 +
    // 70 = 100, and has no slice of its own.
    pie->SetSlices("Årlig energibudsjett", {"Lys", "Vifter", "Totalt"}, {"Lys", "Vifter"}, colours,
                   std::vector<float>{30, 70, 100}, {"%.0f kWh", "%.0f kWh", "%.0f kWh"}, 40);
    return pie;
}

std::unique_ptr<CEnergyMark2Chart> EnergyLabel() {
    auto chart = std::make_unique<CEnergyMark2Chart>();
    // 95.5 lies between 75 and 100 in the ascending row, clear of either end.
    chart->Set(95.5f, 40.0f, {50, 75, 100, 125, 150, 175});
    return chart;
}

std::unique_ptr<CEnergyMarkChart> OlderEnergyLabel() {
    auto chart = std::make_unique<CEnergyMarkChart>();
    chart->Set(80.0f, {50, 75, 100, 125, 150, 175});
    return chart;
}

std::unique_ptr<CHeatingMarkBar> HeatingMark() {
    auto bar = std::make_unique<CHeatingMarkBar>();
    bar->SetValue(35.5f);
    return bar;
}

std::unique_ptr<CHeader> SummerHeader(const std::string& zoneName) {
    auto header = std::make_unique<CHeader>(0);
    // The source is a fixed sample, so two headers made for the same zone name are filled from the
    // same input.
    header->Fill(SampleHeaderSource(), "Sommer", "Kontorbygg", zoneName);
    return header;
}

} // namespace

CClassRegistry ResultRegistry() {
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    return registry;
}

CHeaderSource SampleHeaderSource() {
    CHeaderSource source;
    // A constant time instead of the clock keeps the fixtures repeatable. Day, month, hour and
    // minute all have one digit, so a lost leading zero shows in text.
    source.now = CTime::FromLocal(2025, 2, 3, 9, 5, 0);
    source.programVersion = 7.05;
    source.responsible = "Kari Nordmann";
    source.company = "Bygg AS";
    source.inputPath = "/home/kari/prosjekt.tvi";
    return source;
}

CResultSection SummerSection(const std::string& zoneName) {
    CResultSection section;
    section.name = zoneName;
    // The order is part of the fixture. Several classes come back later as separate new objects,
    // so a section stored in one archive also covers classes already written.
    section.items.push_back(SummerHeader(zoneName));
    section.items.push_back(KeyFigures());
    section.items.push_back(MonthlyBars());
    section.items.push_back(DayGraph());
    section.items.push_back(BudgetPie());
    section.items.push_back(Evaluation());
    section.items.push_back(KeyFigures());
    section.items.push_back(InputTable());
    section.items.push_back(DayGraph());
    section.items.push_back(MonthlyBars());
    section.items.push_back(KeyFigures());
    section.items.push_back(InputTable());
    return section;
}

std::vector<std::unique_ptr<CGraphicsItem>> OneItemOfEveryClass() {
    std::vector<std::unique_ptr<CGraphicsItem>> items;
    items.push_back(std::make_unique<CGraphicsItem>());
    // The plain base item gets nothing but this value. back() is that item only until the next
    // push_back.
    items.back()->SetExtraValue(0xDEADBEEF);
    items.push_back(SummerHeader("Z1"));
    items.push_back(KeyFigures());
    items.push_back(Evaluation());
    items.push_back(InputTable());
    items.push_back(MonthlyBars());
    items.push_back(DayGraph());
    items.push_back(BudgetPie());
    items.push_back(EnergyLabel());
    items.push_back(OlderEnergyLabel());
    items.push_back(HeatingMark());
    return items;
}

std::vector<std::uint8_t> StoredBytes(const CObject& object) {
    // A new archive for each call means no class has been written before, so the bytes don't
    // depend on earlier calls.
    CArchive ar;
    ar.WriteObject(&object);
    return ar.GetBytes();
}

std::unique_ptr<CObject> LoadObject(const std::vector<std::uint8_t>& bytes) {
    // Declared before the archive that is given it, so it is destroyed after it.
    const CClassRegistry registry = ResultRegistry();
    CArchive ar(bytes, registry);
    // Asking for the root class accepts an object of any registered class; the caller checks or
    // casts to the one it expects.
    return ar.ReadObject(&CObject::runtimeClass);
}
