// qt/QtComboBinding.h: drop-down list combo boxes.
#pragma once

#include "qt/QtBinding.h"

class CComboBox;
class QComboBox;

// A drop-down list as wide as its longest item where there is room: choosing an item in the open
// list selects it in the model. The arrow keys on the closed box go to the model; Space, F4 and
// Alt+Down open the list as usual. An item added or removed alone is added or removed alone, so a
// list filled item by item costs time in proportion to its items.
class CQtComboBinding : public CQtBinding {
public:
    CQtComboBinding(CQtWindowHost& host, CComboBox& combo, QWidget* parentArea);

    bool IsNativeKey(const QKeyEvent& event) const override;

protected:
    void Sync(WndAspect aspect) override;
    void SyncRow(const CRowChange& change) override;

private:
    void SyncItems();

    CComboBox& combo;
    QComboBox& box;
};
