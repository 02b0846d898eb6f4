// qt/QtTabStrip.cpp: the tab sizes, measured once per tab and text.
#include "qt/QtTabStrip.h"

#include <QEvent>

#include <algorithm>

CQtTabStrip::CQtTabStrip(QWidget* parent) : QTabBar(parent) {}

// The sizes move with the tabs before QTabBar lays them out, which it does inside each call.
void CQtTabStrip::InsertText(int index, const QString& text) {
    const int at = std::clamp(index, 0, count());
    if (sizes.size() == static_cast<std::size_t>(count())) {
        sizes.insert(sizes.begin() + at, CSizes{});
    }
    insertTab(at, text);
}

void CQtTabStrip::SetText(int index, const QString& text) {
    if (index >= 0 && static_cast<std::size_t>(index) < sizes.size()) {
        sizes[static_cast<std::size_t>(index)] = CSizes{};
    }
    setTabText(index, text);
}

void CQtTabStrip::RemoveText(int index) {
    if (index >= 0 && index < count() && sizes.size() == static_cast<std::size_t>(count())) {
        sizes.erase(sizes.begin() + index);
    }
    removeTab(index);
}

// The sizes kept for the tab, or none for an index that names no tab. Sizes that are out of step
// with the tabs (which only a change by QTabBar's own functions could cause) are all measured again
// rather than given to the wrong tab.
CQtTabStrip::CSizes* CQtTabStrip::SizesOf(int index) const {
    const int tabs = count();
    if (index < 0 || index >= tabs) {
        return nullptr;
    }
    if (sizes.size() != static_cast<std::size_t>(tabs)) {
        sizes.assign(static_cast<std::size_t>(tabs), CSizes{});
    }
    return &sizes[static_cast<std::size_t>(index)];
}

QSize CQtTabStrip::tabSizeHint(int index) const {
    CSizes* kept = measuringMinimum ? nullptr : SizesOf(index);
    if (kept == nullptr) {
        return QTabBar::tabSizeHint(index);
    }
    if (!kept->full.isValid()) {
        kept->full = QTabBar::tabSizeHint(index);
    }
    return kept->full;
}

QSize CQtTabStrip::minimumTabSizeHint(int index) const {
    CSizes* kept = SizesOf(index);
    if (kept == nullptr) {
        return QTabBar::minimumTabSizeHint(index);
    }
    if (!kept->minimum.isValid()) {
        measuringMinimum = true;
        kept->minimum = QTabBar::minimumTabSizeHint(index);
        measuringMinimum = false;
    }
    return kept->minimum;
}

void CQtTabStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        sizes.clear();
    }
    QTabBar::changeEvent(event);
}
