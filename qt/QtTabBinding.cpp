// qt/QtTabBinding.cpp: tabs, their selection and the pages they show.
#include "qt/QtTabBinding.h"

#include "qt/QtConvert.h"
#include "qt/QtTabStrip.h"
#include "qt/QtTipText.h"
#include "ui/TabCtrl.h"

#include <QFontMetrics>
#include <QScreen>
#include <QStackedWidget>
#include <QToolTip>

#include <algorithm>

namespace {

// A tab's tip as the bar's screen shows it: a long one in lines.
QString ShownTip(const QWidget& bar, const std::string& tip) {
    const QScreen* screen = bar.screen();
    // Without a screen, 1024 by 768 is assumed, and TipText then wraps a tip wider than 512
    // pixels.
    const QSize free = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    return TipText(ToQString(tip), QFontMetrics(QToolTip::font()), free);
}

} // namespace

CQtTabBinding::CQtTabBinding(CQtWindowHost& host, CTabCtrl& tabs, QWidget* parentArea)
    : CQtBinding(host, tabs, new CQtTabStrip(parentArea)), tabs(tabs) {
    auto& bar = static_cast<CQtTabStrip&>(*Widget());
    bar.setExpanding(false);
    bar.setDrawBase(true);
    connect(&bar, &QTabBar::currentChanged, this, [this](int index) {
        // The index is -1 when the bar has no current tab, and equals the model's when Sync moved
        // the bar; neither is passed on as a choice.
        if (index >= 0 && index != this->tabs.GetCurSel()) {
            UserInput([this, index] { this->tabs.UserSelect(index); }, {WndAspect::Selection});
        }
    });
}

void CQtTabBinding::SetPages(QStackedWidget* stack) {
    pages = stack;
    if (pages && tabs.GetCurSel() >= 0) {
        // A tab past the last page shows the last page: tab 4 with three pages gives index 2. An
        // empty stack gives -1, which QStackedWidget ignores.
        pages->setCurrentIndex(std::min(tabs.GetCurSel(), pages->count() - 1));
    }
}

// The tabs that the bar and the model share at both ends stay as they are; those between are
// renamed, and the rest added or removed.
void CQtTabBinding::SyncTabs(CQtTabStrip& bar) {
    const std::vector<CTabItem>& items = tabs.GetItems();
    const std::size_t common = std::min(items.size(), shown.size());
    const std::size_t front = static_cast<std::size_t>(
        std::mismatch(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(common), shown.begin()).first -
        items.begin());
    // The match from the end stops at the front part, so no tab counts twice. Going from A A to A
    // A A, front is 2 and back 0, which inserts one tab at 2; unlimited, back would be 2 and the
    // ranges would cross.
    const std::size_t back = static_cast<std::size_t>(
        std::mismatch(items.rbegin(), items.rend() - static_cast<std::ptrdiff_t>(front), shown.rbegin(),
                      shown.rend() - static_cast<std::ptrdiff_t>(front))
            .first -
        items.rbegin());
    const int first = static_cast<int>(front);
    const int newEnd = static_cast<int>(items.size() - back);
    const int oldEnd = static_cast<int>(shown.size() - back);
    // Going from A B C to A X Y C, front and back are 1, oldEnd 2 and newEnd 3: B is renamed to X,
    // then Y is inserted at 2. Each step changes shown along with the bar, since the next
    // comparison starts from it.
    for (int i = first; i < std::min(newEnd, oldEnd); ++i) {
        shown[static_cast<std::size_t>(i)] = items[static_cast<std::size_t>(i)];
        bar.SetText(i, ToQString(shown[static_cast<std::size_t>(i)].text));
        bar.setTabToolTip(i, ShownTip(bar, shown[static_cast<std::size_t>(i)].tip));
    }
    // Removes from the high end down, so the indexes still to be removed do not shift.
    for (int i = oldEnd; i > newEnd; --i) {
        bar.RemoveText(i - 1);
        shown.erase(shown.begin() + (i - 1));
    }
    for (int i = oldEnd; i < newEnd; ++i) {
        shown.insert(shown.begin() + i, items[static_cast<std::size_t>(i)]);
        bar.InsertText(i, ToQString(shown[static_cast<std::size_t>(i)].text));
        bar.setTabToolTip(i, ShownTip(bar, shown[static_cast<std::size_t>(i)].tip));
    }
}

void CQtTabBinding::Sync(WndAspect aspect) {
    auto& bar = static_cast<CQtTabStrip&>(*Widget());
    if (aspect == WndAspect::Items) {
        SyncTabs(bar);
    }
    if (aspect == WndAspect::Items || aspect == WndAspect::Selection) {
        // Needed after Items too, because QTabBar may move its current tab itself when tabs come
        // or go.
        bar.setCurrentIndex(tabs.GetCurSel());
        SetPages(pages);
        return;
    }
    CQtBinding::Sync(aspect);
}
