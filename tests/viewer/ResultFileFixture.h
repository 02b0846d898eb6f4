// A small result file for the viewer's tests.
#pragma once

#include "results/Header.h"
#include "results/ResultFile.h"
#include "results/Table.h"

#include <memory>
#include <string>

// A file of `zones` zones (one section for fewer than 2); each section a header and `tables`
// tables titled after the section.
inline CResultFile MakeResultFile(std::int32_t zones, int tables = 1) {
    CResultFile file;
    file.zoneCount = zones;
    for (std::int64_t s = 0; s < SectionCountOf(zones); ++s) {
        CResultSection section;
        section.name = s == 0 ? "Alle soner" : "Sone " + std::to_string(s);
        section.items.push_back(std::make_unique<CHeader>(2));
        for (int t = 0; t < tables; ++t) {
            auto table = std::make_unique<CTable>();
            table->FillTexts(section.name, {"Post", "Verdi"}, {"Lys"}, {"1.5 kWh"});
            section.items.push_back(std::move(table));
        }
        file.sections.push_back(std::move(section));
    }
    return file;
}
