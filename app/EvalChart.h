// app/EvalChart.h: a result-item class that the program's files may name, though no layout of it is known.
#pragma once

#include "results/GraphicsItem.h"

// Registered so that its stored name is known to the program; no run builds one, and a file that
// holds one cannot be read correctly, so reading (or writing) one refuses the file as malformed.
class CEvalChart : public CGraphicsItem {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Throws CArchiveException in either direction.
    void Serialize(CArchive& ar) override;
};
