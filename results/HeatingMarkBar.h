// results/HeatingMarkBar.h: the older heating-mark bar: one share shown on five classes.
#pragma once

#include "results/GraphicsItem.h"

// The main program never makes it, but files may hold it and the viewer draws it. Its title is
// fixed; its stream holds the share only.
class CHeatingMarkBar : public CGraphicsItem {
public:
    CHeatingMarkBar() { title = "OPPVARMINGSMERKE"; }

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    void SetValue(float share) { value = share; }
    float GetValue() const { return value; }

    // Stored layout: the share (1 float). No base part.
    void Serialize(CArchive& ar) override;

private:
    float value = 0; // share of electric and fossil heating in the net heating demand [%]
};
