// qt/QtTabStrip.h: a tab bar that measures each tab once.
#pragma once

#include <QSize>
#include <QString>
#include <QTabBar>

#include <vector>

// QTabBar lays out every tab again at each insertion and measures each text there with the font
// metrics, so filling a strip of n tabs one at a time cost n² measurements: a result of hundreds
// of zones took seconds to open. The strip keeps each tab's sizes, so a layout costs a lookup per
// tab. Its tabs are text only (no icons, buttons or shape changes), so a tab's size follows from
// its text and the bar's font and style: the tabs are changed through InsertText, SetText and
// RemoveText, which keep the sizes in step, and a change of font or style forgets every size.
class CQtTabStrip : public QTabBar {
public:
    explicit CQtTabStrip(QWidget* parent);

    void InsertText(int index, const QString& text);
    void SetText(int index, const QString& text);
    void RemoveText(int index);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void changeEvent(QEvent* event) override;

private:
    // The sizes are kept through the functions above, so QTabBar's own ones are not for callers.
    using QTabBar::addTab;
    using QTabBar::insertTab;
    using QTabBar::removeTab;
    using QTabBar::setTabText;

    struct CSizes {
        QSize full;
        QSize minimum;
    };
    CSizes* SizesOf(int index) const;

    mutable std::vector<CSizes> sizes; // by tab
    mutable bool measuringMinimum = false; // QTabBar measures the shortened text through tabSizeHint
};
