// qt/QtSplitterBinding.cpp: panes, column widths and the user's bar.
#include "qt/QtSplitterBinding.h"

#include "qt/QtWindowHost.h"
#include "ui/SplitterWnd.h"

#include <QSplitter>

#include <algorithm>

// Shows the model's columns as the panes of a horizontal QSplitter. PlaceChildren puts the bound
// widgets in column order and then asks for the geometry, which Sync works out from the model's
// widths. A bar the user moves goes back to the model as a new column width.
CQtSplitterBinding::CQtSplitterBinding(CQtWindowHost& host, CSplitterWnd& splitter, QWidget* parentArea)
    : CQtBinding(host, splitter, new QSplitter(Qt::Horizontal, parentArea)), splitter(splitter) {
    auto& bars = static_cast<QSplitter&>(*Widget());
    bars.setChildrenCollapsible(false);
    connect(&bars, &QSplitter::splitterMoved, this, [this, &bars](int, int index) {
        // Qt numbers a handle after the widget to its right, so moving handle 1 sets the width of
        // column 0.
        const int column = index - 1;
        const int width = bars.sizes().value(column);
        UserInput([this, column, width] { this->splitter.UserMoveBar(column, width); },
                  {WndAspect::Geometry});
    });
}

void CQtSplitterBinding::PlaceChildren() {
    auto& bars = static_cast<QSplitter&>(*Widget());
    for (int column = 0; column < splitter.GetColumnCount(); ++column) {
        CWnd* pane = splitter.GetPane(0, column);
        CQtBinding* bound = pane ? host.BindingOf(*pane) : nullptr;
        if (bound && bound->Widget()) {
            bars.insertWidget(column, bound->Widget());
            // Insertion can change the widget's parent and whether it shows, so its visibility is
            // applied again.
            bound->Refresh(WndAspect::Visible);
        }
    }
    Refresh(WndAspect::Geometry);
}

void CQtSplitterBinding::Sync(WndAspect aspect) {
    if (aspect != WndAspect::Geometry) {
        CQtBinding::Sync(aspect);
        return;
    }
    auto& bars = static_cast<QSplitter&>(*Widget());
    QList<int> sizes;
    int used = 0;
    // With a splitter 500 wide, a first column of 200 and one handle of 5, the last column gets
    // 500 - 200 - 5 = 295.
    for (int column = 0; column + 1 < bars.count(); ++column) {
        sizes.append(splitter.GetColumnWidth(column));
        used += sizes.back();
    }
    // The last column takes what is left.
    sizes.append(std::max(1, bars.width() - used - bars.handleWidth() * (bars.count() - 1)));
    bars.setSizes(sizes);
    for (int column = 0; column < bars.count(); ++column) {
        bars.widget(column)->setMinimumWidth(splitter.GetColumnMinimum(column));
        // Only the last column stretches, so the others keep their widths when the splitter is
        // resized.
        bars.setStretchFactor(column, column + 1 == bars.count() ? 1 : 0);
    }
    CQtBinding::Sync(aspect);
}
