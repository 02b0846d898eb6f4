// qt/TemplateLayout.h: lays out the controls of a dialog or page from their template structure.
#pragma once

#include "ui/Geometry.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class CQtBinding;
class CWnd;
class QGridLayout;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// Controls whose template gives a rectangle stand at it (in a panel of the dialog's size, or of
// their bounding box when the others flow); group boxes stay behind what they surround. The others
// flow in template order in a grid: a text followed by a field (edit, combo box, picker, slider)
// makes a row of label, field, the fields marked to stand beside it and, when a text follows that
// labels nothing (nor heads a list after it), its unit (a short text); a label ending in a colon
// followed by a text with an id of its own makes a row of label and value; other texts take whole
// rows, wrapped to the width; check boxes, radio buttons, lists and other large controls take whole
// rows; push buttons stand side by side; a group box holds the controls that name it (or, when none
// does, the controls after it up to the next group box, tab control or push button), and a frame
// that names it stands over it; a tab control stands over a stack of one page per tab with the
// controls of that tab (a second tab control is a bar of its own: above the paged one it chooses
// what the pages show, on a page it chooses what that page shows, and the model shows its tabs by
// hiding the controls of the others). OK, Cancel, Help and the other standard buttons end the
// dialog, right-aligned. The helper widgets it makes are children of the area; they go at the next
// layout, after the controls have left them.
class CTemplateLayout {
public:
    struct CItem {
        CWnd* window;
        CQtBinding* binding;
    };
    // Called for every tab control that got a stack of pages.
    using CTabPages = std::function<void(CWnd& tabControl, QStackedWidget& pages)>;

    // `dialogSize` [px]: the template's size, where every control has a rectangle.
    CTemplateLayout(QWidget& area, std::optional<CSize> dialogSize, CTabPages tabPages);

    // Lays the items out on the area (which has no layout yet); returns the helper widgets made.
    std::vector<QPointer<QWidget>> Build(const std::vector<CItem>& items);

private:
    QWidget* Helper(QWidget& parent);
    // Returns the margin the rectangles leave at the left, for the flowing part to match.
    int PlaceByRect(const std::vector<CItem>& placed, QVBoxLayout& root);
    // The controls of one scope (the dialog, a group box, a tab page) in a grid; true when a
    // row takes the height that is left.
    bool Flow(const std::vector<CItem>& scope, const std::vector<CItem>& all, QGridLayout& grid);
    // One row each, from item `i` of the scope; they return how many items they placed.
    std::size_t PlaceFieldRow(const std::vector<CItem>& scope, std::size_t i, QGridLayout& grid, int row);
    std::size_t PlaceButtonRow(const std::vector<CItem>& scope, std::size_t i, QGridLayout& grid, int row);
    std::size_t PlaceNote(const std::vector<CItem>& scope, std::size_t i, QGridLayout& grid, int row);
    // A control across the whole row; true when it takes the height that is left.
    bool PlaceWide(const CItem& item, const std::vector<CItem>& all, QGridLayout& grid, int row);
    // A group box with the controls that name it, or with `members`.
    void PlaceGroupBox(const CItem& box, const std::vector<CItem>& all, QGridLayout& grid, int row);
    void PlaceGroupBox(const CItem& box, const std::vector<CItem>& members, const std::vector<CItem>& all,
                       QGridLayout& grid, int row);
    // A group box that no control names holds the controls after it, up to the next group box,
    // tab control or push button; returns how many items it placed, the box included.
    std::size_t PlaceFollowersInGroup(const std::vector<CItem>& scope, std::size_t i,
                                      const std::vector<CItem>& all, QGridLayout& grid, int row);
    QWidget* TabArea(const CItem& tabControl, const std::vector<CItem>& all);
    // The controls of a group box (`groupBoxId`), of a tab page (`tabIndex`), or of the dialog
    // itself (neither), in template order.
    std::vector<CItem> Members(const std::vector<CItem>& all, int groupBoxId, int tabIndex) const;

    QWidget& area;
    std::optional<CSize> dialogSize;
    CTabPages tabPages;
    std::vector<QPointer<QWidget>> helpers;
    const CWnd* tabs = nullptr; // the tab control whose tabs the controls' tab indices name
};
