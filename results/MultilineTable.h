// results/MultilineTable.h: a table whose cells the viewer may break over several lines.
#pragma once

#include "results/Table.h"

// Shares the table's builders and stored layout (under its own class name), but its run-time
// class declares CGraphicsItem as its base: a kind-of test for CTable answers no, in both
// programs, and the viewer measures and draws it in its own way.
class CMultilineTable : public CTable {
public:
    CMultilineTable() = default;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};
