// qt/TemplateLayout.cpp: rectangles where templates give them, a tidy grid for the rest.
#include "qt/TemplateLayout.h"

#include "qt/QtBinding.h"
#include "qt/QtConvert.h"
#include "ui/DialogTemplate.h"
#include "ui/Edit.h"
#include "ui/HlpDlg.h"
#include "ui/Wnd.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

// How a control takes part in the grid: a label (of the field after it), a field, a push button,
// a group box, a tab control, a frame, a picture (beside the text after it), a line across the
// whole width, something left-aligned in a whole row, a large control that takes the height.
enum class Role { Label, Field, Push, Group, Tabs, Frame, Picture, Line, Wide, Large };

Role RoleOf(const CWnd& window) {
    if (window.HasCustomPaint()) {
        return Role::Wide;
    }
    switch (window.GetKind()) {
    case ControlKind::Static:
        return Role::Label;
    case ControlKind::Edit:
        return dynamic_cast<const CEdit&>(window).IsMultiLine() ? Role::Large : Role::Field;
    case ControlKind::ComboBox:
    case ControlKind::DateTimePicker:
    case ControlKind::Slider:
    case ControlKind::ProgressBar:
        return Role::Field;
    case ControlKind::RichEdit:
        return Role::Line;
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        return Role::Picture;
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
        return Role::Push;
    case ControlKind::GroupBox:
        return Role::Group;
    case ControlKind::TabControl:
        return Role::Tabs;
    case ControlKind::Frame:
        return Role::Frame;
    case ControlKind::ListBox:
    case ControlKind::CheckListBox:
    case ControlKind::ListView:
    case ControlKind::TreeView:
    case ControlKind::PropertySheet:
    case ControlKind::View:
    case ControlKind::Window:
    case ControlKind::Dialog:
    case ControlKind::Splitter:
        return Role::Large;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::FrameWindow:
    case ControlKind::ToolBar:
        return Role::Wide;
    }
    return Role::Wide;
}

// The buttons that end a dialog: they stand together at its foot.
bool IsStandardButton(const CWnd& window) {
    const ControlKind kind = window.GetKind();
    const int id = window.GetDlgCtrlID();
    const bool push = kind == ControlKind::PushButton || kind == ControlKind::DefPushButton;
    return push && ((id >= IDOK && id <= IDNO) || id == kHelpButtonId) &&
           window.GetLayoutHint().groupBoxId == 0 && window.GetLayoutHint().tabIndex < 0;
}

bool HasRect(const CTemplateLayout::CItem& item) {
    return item.window->GetLayoutHint().dialogRect.has_value();
}

std::optional<Role> RoleAt(const std::vector<CTemplateLayout::CItem>& scope, std::size_t i) {
    return i < scope.size() ? std::optional(RoleOf(*scope[i].window)) : std::nullopt;
}

// The longest text that still reads as a field's unit ("[W/m²K]", "kWh/m² år"); a longer one
// is a note of its own.
constexpr qsizetype kLongestUnit = 16; // [characters]

QString TextOf(const CWnd& window) {
    return ToQString(window.GetWindowText()).trimmed();
}

// "Breddegrad [°]:" labels what follows it.
bool EndsWithColon(const CWnd& window) {
    return TextOf(window).endsWith(':');
}

// A text the code fills in (it has an id of its own) after a label ending in a colon: the
// label's value, shown beside it.
bool IsValueAfterLabel(const std::vector<CTemplateLayout::CItem>& scope, std::size_t i) {
    return RoleAt(scope, i) == Role::Label && EndsWithColon(*scope[i].window) &&
           RoleAt(scope, i + 1) == Role::Label && scope[i + 1].window->GetDlgCtrlID() != IDC_STATIC &&
           !EndsWithColon(*scope[i + 1].window);
}

// A check box ending in a colon ("Holde CO2-nivået under [PPM]:") switches the field after it on
// and off: it labels that field, as a text would.
bool IsCheckLabel(const std::vector<CTemplateLayout::CItem>& scope, std::size_t i) {
    return i < scope.size() && scope[i].window->GetKind() == ControlKind::CheckBox &&
           EndsWithColon(*scope[i].window) && RoleAt(scope, i + 1) == Role::Field;
}

// A field, a label with its field, or a label with its value.
bool StartsFieldRow(const std::vector<CTemplateLayout::CItem>& scope, std::size_t i) {
    return RoleAt(scope, i) == Role::Field ||
           (RoleAt(scope, i) == Role::Label && RoleAt(scope, i + 1) == Role::Field) ||
           IsValueAfterLabel(scope, i) || IsCheckLabel(scope, i);
}

// A text that labels no field after it: a unit after a field, a note beside a picture.
bool IsLoneText(const std::vector<CTemplateLayout::CItem>& scope, std::size_t i) {
    return RoleAt(scope, i) == Role::Label && RoleAt(scope, i + 1) != Role::Field;
}

// A short lone text after a field, which labels nothing after it: the field's unit. A text before
// a list or another large control heads it in a row of its own instead.
bool IsUnit(const std::vector<CTemplateLayout::CItem>& scope, std::size_t i) {
    return IsLoneText(scope, i) && !IsValueAfterLabel(scope, i) && !EndsWithColon(*scope[i].window) &&
           RoleAt(scope, i + 1) != Role::Large && TextOf(*scope[i].window).size() <= kLongestUnit;
}

// What ends the controls that follow a group box no control names: the next group box, tab
// control or push button.
bool EndsUnnamedGroup(const CWnd& window) {
    const Role role = RoleOf(window);
    return role == Role::Group || role == Role::Tabs || role == Role::Push;
}

// Whether a control names the group box `id` as the one it stands in.
bool IsNamed(const std::vector<CTemplateLayout::CItem>& all, int id) {
    return std::any_of(all.begin(), all.end(), [id](const CTemplateLayout::CItem& item) {
        return id != 0 && item.window->GetLayoutHint().groupBoxId == id;
    });
}

const CTemplateLayout::CItem* FindGroupBox(const std::vector<CTemplateLayout::CItem>& all, int id) {
    auto it = std::find_if(all.begin(), all.end(), [id](const CTemplateLayout::CItem& item) {
        return id != 0 && item.window->GetKind() == ControlKind::GroupBox &&
               item.window->GetDlgCtrlID() == id;
    });
    return it == all.end() ? nullptr : &*it;
}

} // namespace

CTemplateLayout::CTemplateLayout(QWidget& area, std::optional<CSize> dialogSize, CTabPages tabPages)
    : area(area), dialogSize(dialogSize), tabPages(std::move(tabPages)) {}

std::vector<QPointer<QWidget>> CTemplateLayout::Build(const std::vector<CItem>& items) {
    std::vector<CItem> placed;
    std::vector<CItem> flowing;
    std::vector<CItem> buttons;
    for (const CItem& item : items) {
        auto& target = HasRect(item) ? placed : IsStandardButton(*item.window) ? buttons : flowing;
        target.push_back(item);
    }
    // The tab control whose tabs hold pages is the last one that stands on no page: one above it
    // only chooses what its pages show, one on a page only which month they show.
    auto pagedTabs = std::find_if(flowing.rbegin(), flowing.rend(), [](const CItem& item) {
        return item.window->GetKind() == ControlKind::TabControl && item.window->GetLayoutHint().tabIndex < 0;
    });
    tabs = pagedTabs == flowing.rend() ? nullptr : pagedTabs->window;

    auto* root = new QVBoxLayout(&area);
    root->setContentsMargins(0, 0, 0, 0);
    const int margin =
        placed.empty() ? area.style()->pixelMetric(QStyle::PM_LayoutLeftMargin) : PlaceByRect(placed, *root);
    // A list or another large control takes the height the dialog gains; without one the
    // controls stay at the top.
    bool stretched = false;
    if (!flowing.empty()) {
        auto* holder = Helper(area);
        auto* grid = new QGridLayout(holder);
        grid->setContentsMargins(margin, placed.empty() ? margin : 0, margin, margin);
        grid->setColumnStretch(1, 1);
        stretched = Flow(Members(flowing, 0, -1), flowing, *grid);
        root->addWidget(holder, stretched ? 1 : 0);
    }
    if (!stretched) {
        root->addStretch(1);
    }
    if (!buttons.empty()) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(margin, 0, margin, margin);
        row->addStretch(1);
        for (const CItem& button : buttons) {
            row->addWidget(button.binding->Widget());
        }
        root->addLayout(row);
    }
    return std::move(helpers);
}

QWidget* CTemplateLayout::Helper(QWidget& parent) {
    auto* helper = new QWidget(&parent);
    if (&parent == &area) {
        helpers.emplace_back(helper);
    }
    return helper;
}

int CTemplateLayout::PlaceByRect(const std::vector<CItem>& placed, QVBoxLayout& root) {
    QWidget* panel = Helper(area);
    QRect bounds;
    int left = INT_MAX;
    int top = INT_MAX;
    for (const CItem& item : placed) {
        QWidget* widget = item.binding->Widget();
        widget->setParent(panel);
        item.binding->SetPlacedByRect(true);
        item.binding->Refresh(WndAspect::Geometry);
        item.binding->Refresh(WndAspect::Visible);
        const QRect r = ToQRect(item.window->GetWindowRect());
        bounds = bounds.united(r);
        left = std::min(left, r.left());
        top = std::min(top, r.top());
    }
    // Group boxes are drawn behind the controls they surround; frames over them.
    for (const CItem& item : placed) {
        if (item.window->GetKind() == ControlKind::GroupBox) {
            item.binding->Widget()->lower();
        } else if (item.window->GetKind() == ControlKind::Frame) {
            item.binding->Widget()->raise();
        }
    }
    const QSize size = dialogSize ? QSize(dialogSize->cx, dialogSize->cy)
                                  : QSize(bounds.right() + 1 + left, bounds.bottom() + 1 + top);
    panel->setFixedSize(size.expandedTo(QSize(bounds.right() + 1, bounds.bottom() + 1)));
    root.addWidget(panel);
    return left;
}

std::vector<CTemplateLayout::CItem> CTemplateLayout::Members(const std::vector<CItem>& all, int groupBoxId,
                                                             int tabIndex) const {
    std::vector<CItem> members;
    for (const CItem& item : all) {
        const CLayoutHint& hint = item.window->GetLayoutHint();
        const bool inGroup = FindGroupBox(all, hint.groupBoxId) != nullptr;
        const bool onPage = tabs && hint.tabIndex >= 0 && item.window != tabs;
        const bool member = groupBoxId != 0
                                ? hint.groupBoxId == groupBoxId
                                : !inGroup && (tabIndex < 0 ? !onPage : onPage && hint.tabIndex == tabIndex);
        if (member) {
            members.push_back(item);
        }
    }
    return members;
}

bool CTemplateLayout::Flow(const std::vector<CItem>& scope, const std::vector<CItem>& all,
                           QGridLayout& grid) {
    bool stretched = false;
    int row = grid.rowCount();
    for (std::size_t i = 0; i < scope.size();) {
        if (RoleAt(scope, i) == Role::Frame &&
            FindGroupBox(all, scope[i].window->GetLayoutHint().groupBoxId)) {
            ++i; // it stands over its group box
            continue;
        }
        if (RoleAt(scope, i) == Role::Group && !IsNamed(all, scope[i].window->GetDlgCtrlID())) {
            i += PlaceFollowersInGroup(scope, i, all, grid, row);
        } else if (StartsFieldRow(scope, i)) {
            i += PlaceFieldRow(scope, i, grid, row);
        } else if (RoleAt(scope, i) == Role::Push) {
            i += PlaceButtonRow(scope, i, grid, row);
        } else if (RoleAt(scope, i) == Role::Picture && IsLoneText(scope, i + 1)) {
            i += PlaceNote(scope, i, grid, row);
        } else {
            stretched = PlaceWide(scope[i++], all, grid, row) || stretched;
        }
        ++row;
    }
    return stretched;
}

std::size_t CTemplateLayout::PlaceFieldRow(const std::vector<CItem>& scope, std::size_t i, QGridLayout& grid,
                                           int row) {
    const std::size_t first = i;
    if (RoleAt(scope, i) == Role::Label) {
        auto* label = static_cast<QLabel*>(scope[i].binding->Widget());
        if (RoleAt(scope, i + 1) == Role::Field) {
            label->setBuddy(scope[i + 1].binding->Widget());
            scope[i].binding->Refresh(WndAspect::Text);
        }
        grid.addWidget(label, row, 0);
        ++i;
    } else if (IsCheckLabel(scope, i)) {
        grid.addWidget(scope[i++].binding->Widget(), row, 0);
    }
    grid.addWidget(scope[i++].binding->Widget(), row, 1);
    for (int column = 2; i < scope.size() && scope[i].window->GetLayoutHint().sameRow; ++column) {
        grid.addWidget(scope[i++].binding->Widget(), row, column);
    }
    if (IsUnit(scope, i)) {
        grid.addWidget(scope[i++].binding->Widget(), row, 2);
    }
    return i - first;
}

std::size_t CTemplateLayout::PlaceButtonRow(const std::vector<CItem>& scope, std::size_t i, QGridLayout& grid,
                                            int row) {
    const std::size_t first = i;
    auto* line = new QHBoxLayout;
    for (; RoleAt(scope, i) == Role::Push; ++i) {
        line->addWidget(scope[i].binding->Widget());
    }
    line->addStretch(1);
    grid.addLayout(line, row, 0, 1, 3);
    return i - first;
}

std::size_t CTemplateLayout::PlaceNote(const std::vector<CItem>& scope, std::size_t i, QGridLayout& grid,
                                       int row) {
    // A picture beside the text after it, as a note or a warning shows them.
    auto* text = static_cast<QLabel*>(scope[i + 1].binding->Widget());
    text->setWordWrap(true);
    auto* line = new QHBoxLayout;
    line->addWidget(scope[i].binding->Widget(), 0, Qt::AlignTop);
    line->addWidget(text, 1);
    grid.addLayout(line, row, 0, 1, 3);
    return 2;
}

bool CTemplateLayout::PlaceWide(const CItem& item, const std::vector<CItem>& all, QGridLayout& grid,
                                int row) {
    const Role role = RoleOf(*item.window);
    if (role == Role::Group) {
        PlaceGroupBox(item, all, grid, row);
        return false;
    }
    if (role == Role::Tabs && item.window == tabs) {
        grid.addWidget(TabArea(item, all), row, 0, 1, 3);
        return false;
    }
    if (role == Role::Label) {
        static_cast<QLabel*>(item.binding->Widget())->setWordWrap(true);
    }
    const bool left = role == Role::Wide || role == Role::Picture || role == Role::Tabs;
    grid.addWidget(item.binding->Widget(), row, 0, 1, 3, left ? Qt::AlignLeft : Qt::Alignment());
    if (role == Role::Large) {
        grid.setRowStretch(row, 1);
    }
    return role == Role::Large;
}

std::size_t CTemplateLayout::PlaceFollowersInGroup(const std::vector<CItem>& scope, std::size_t i,
                                                   const std::vector<CItem>& all, QGridLayout& grid, int row) {
    std::size_t end = i + 1;
    while (end < scope.size() && !EndsUnnamedGroup(*scope[end].window)) {
        ++end;
    }
    const std::vector<CItem> followers(scope.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                       scope.begin() + static_cast<std::ptrdiff_t>(end));
    PlaceGroupBox(scope[i], followers, all, grid, row);
    return end - i;
}

void CTemplateLayout::PlaceGroupBox(const CItem& box, const std::vector<CItem>& all, QGridLayout& grid,
                                    int row) {
    std::vector<CItem> members;
    for (const CItem& member : Members(all, box.window->GetDlgCtrlID(), -1)) {
        if (member.window->GetKind() != ControlKind::Frame) {
            members.push_back(member);
        }
    }
    PlaceGroupBox(box, members, all, grid, row);
}

void CTemplateLayout::PlaceGroupBox(const CItem& box, const std::vector<CItem>& members,
                                    const std::vector<CItem>& all, QGridLayout& grid, int row) {
    auto* inner = new QGridLayout(box.binding->Widget());
    inner->setColumnStretch(1, 1);
    Flow(members, all, *inner);
    grid.addWidget(box.binding->Widget(), row, 0, 1, 3);
    for (const CItem& item : all) {
        if (item.window->GetKind() == ControlKind::Frame &&
            item.window->GetLayoutHint().groupBoxId == box.window->GetDlgCtrlID() && !HasRect(item)) {
            grid.addWidget(item.binding->Widget(), row, 0, 1, 3);
            item.binding->Widget()->raise();
        }
    }
}

QWidget* CTemplateLayout::TabArea(const CItem& tabControl, const std::vector<CItem>& all) {
    QWidget* tabArea = Helper(area);
    auto* column = new QVBoxLayout(tabArea);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tabControl.binding->Widget());
    auto* stack = new QStackedWidget(tabArea);
    stack->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    int pages = 0;
    for (const CItem& item : all) {
        pages = std::max(pages, item.window->GetLayoutHint().tabIndex + 1);
    }
    for (int page = 0; page < pages; ++page) {
        auto* sheet = new QWidget(stack);
        auto* grid = new QGridLayout(sheet);
        grid->setColumnStretch(1, 1);
        if (!Flow(Members(all, 0, page), all, *grid)) {
            grid->setRowStretch(grid->rowCount(), 1); // the controls stay at the top of the page
        }
        stack->addWidget(sheet);
    }
    column->addWidget(stack, 1);
    tabPages(*tabControl.window, *stack);
    return tabArea;
}
