// The element-page fixture with a zone of a given floor area and helpers for the pages of the
// zone's systems: making an element, making a measure copy of one, reading the range message.
#pragma once

#include "ElementPageFixture.h"

#include "ui/Button.h"
#include "ui/DecimalComma.h"

#include <functional>
#include <span>
#include <string>

namespace pages_test {

inline constexpr int kTabs = 1549;

// "Feil ved inntasting, Verdien "<name>" må ligge i området <min> - <max>" with comma decimals.
inline std::string RangeMessage(const std::string& name, const std::string& range) {
    return "Feil ved inntasting, Verdien \"" + name + "\" må ligge i området " + range;
}

// A change of a measure copy's values and the one frame it shows (0: none) on its tab (-1: every
// tab).
template <class Values> struct CopyFrame {
    const char* change;
    std::function<void(Values&)> apply;
    int frame;
    int tab;
};

class ZoneChildPageTest : public ElementPageTest {
protected:
    ZoneChildPageTest() { SetFloorArea(50); }

    void SetFloorArea(float area) {
        CZoneValues values = zone.GetValues();
        values.floorArea = area;
        zone.SetValues(values);
    }
    // A new element of kind `T` below the zone.
    template <class T> T& Add(const std::string& name) {
        T& element = T::Create(&document, zone, -1);
        element.SetName(name);
        tree.Rebuild(climate, project, &view);
        return element;
    }
    // A copy of `model`'s kind, changed by `change`, linked to `model` as its measure copy.
    template <class T, class Change> T& AddCopy(T& model, Change change) {
        T& copy = Add<T>("Kopi");
        copy.SetValues(model.GetValues());
        change(copy);
        EXPECT_EQ(copy.LinkToModel(&model), 1);
        return copy;
    }
    // For each case a copy of `model` changed by it shows exactly the case's frame of `frames`.
    template <class T, class Values, std::size_t N>
    void ExpectCopyFrames(T& model, const CopyFrame<Values> (&cases)[N], std::span<const int> frames,
                          int tabCount) {
        for (const CopyFrame<Values>& c : cases) {
            SCOPED_TRACE(c.change);
            T& copy = AddCopy(model, [&](T& element) {
                Values values = element.GetValues();
                c.apply(values);
                element.SetValues(values);
            });
            Show(copy);
            ExpectOnlyFrame(frames, c.frame, c.tab, tabCount);
            User().SelectTab(kTabs, 0);
            view.ShowItem(project, false);
        }
    }
    bool Enabled(int id) { return User().Find(id).IsWindowEnabled(); }
    bool Leaves() { return view.ShowItem(project, true); }
};

} // namespace pages_test
