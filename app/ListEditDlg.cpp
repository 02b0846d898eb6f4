// app/ListEditDlg.cpp: the list-editing dialog's template, its table of elements and sums, the
// selection and the copy to the clipboard.
#include "app/ListEditDlg.h"

#include "app/ListEditTables.h"
#include "app/TERVAKDoc.h"
#include "envelope/ConstrPage.h"
#include "envelope/Door.h"
#include "envelope/Window.h"
#include "model/ElementType.h"
#include "model/ZoneRunState.h"
#include "platform/Numbers.h"
#include "ui/Button.h"
#include "ui/DataExchange.h"
#include "ui/UiContext.h"

#include <limits>

using namespace ListEdit;

namespace {

// Lists the project's elements of one kind in a table with a closing row of sums, and works on the
// rows the user selects. A new kind or scope rebuilds everything through FillTable: the columns
// come from the kind's entry in kKindTables, then each element adds a row and its share of `sums`,
// and the sum row is worked out last. Element rows carry a pointer to their element, which is how
// a selection becomes a list of elements again. The copy reads the texts of the cells, not the
// elements.
constexpr std::string_view kSumRow = "Sum/snitt";
constexpr const char* kCopied = "Data er kopiert til utklippstavlen";
// Headings are read back at most this long.
constexpr std::size_t kMaxHeadingBytes = 255;

// The two radio groups stand in group boxes of their own; the scope's has no caption.
constexpr int kKindGroup = 2700;
constexpr int kScopeGroup = 2701;

// kGroup on the first radio of each set starts a new group, so choosing a scope leaves the chosen
// kind alone. The last number of a radio's row is the group box it stands in.
constexpr CControlTemplate kControls[] = {
    {kKindGroup, ControlKind::GroupBox, "Velg elementtype som skal redigeres:"},
    {kFacadesRadio, ControlKind::RadioButton, "Fasader", kGroup, {}, -1, kKindGroup},
    {kFloorsRadio, ControlKind::RadioButton, "Gulv", 0, {}, -1, kKindGroup},
    {kRoofsRadio, ControlKind::RadioButton, "Tak", 0, {}, -1, kKindGroup},
    {kOpeningsRadio, ControlKind::RadioButton, "U-verdi vinduer/ytterdører", 0, {}, -1, kKindGroup},
    {kShadingRadio, ControlKind::RadioButton, "Solskjerming/solfaktor vinduer", 0, {}, -1, kKindGroup},
    {kScopeGroup, ControlKind::GroupBox, ""},
    {kAllScopeRadio, ControlKind::RadioButton, "Vis både normale elementer og elementer i tiltak", kGroup, {}, -1,
     kScopeGroup},
    {kModelScopeRadio, ControlKind::RadioButton, "Vis bare normale elementer", 0, {}, -1, kScopeGroup},
    {kMeasureScopeRadio, ControlKind::RadioButton, "Vis bare elementer i tiltak", 0, {}, -1, kScopeGroup},
    {kTable, ControlKind::ListView, "", kGroup | kShowSelAlways | kFullRowSelect},
    {kSelectAllButton, ControlKind::PushButton, "Velg alle elementer", kGroup},
    {kEditButton, ControlKind::PushButton, "Rediger valgte elementer...", kSameRow},
    {kDeleteButton, ControlKind::PushButton, "Slett valgte elementer", kSameRow},
    {kImportButton, ControlKind::PushButton, "Importer elementer fra tekstfil...", kSameRow},
    {kCopyButton, ControlKind::PushButton, "Kopier data til utklippstavle", kSameRow},
    {kHintLine, ControlKind::Static, ""},
    {IDOK, ControlKind::DefPushButton, "Avslutt", kGroup},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp...", kSameRow},
};

constexpr CDialogTemplate kTemplate{
    1091, "Listebasert redigering av bygningskonstruksjoner", {671, 471}, kControls};

// What a row shows of its element, worked out once.
struct CRowFigures {
    float area = 0;     // the kind's area [m²]
    float value = 0;    // U-value [W/(m²K)], or the solar factor of kind 4
    float ua = 0;       // [W/K]
    float capacity = 0; // per area [Wh/(m²K)]
    // Stays 1 for constructions and doors, which set no count.
    int count = 1;      // windows in the group
    float width = 0;    // [m]
    float height = 0;   // [m]
    bool door = false;
    std::string label; // construction, glazing, door type or shading
};

// Floors are listed by GetArea and the other constructions by GetNetArea. The same area serves the
// capacity and the weights of the sum row, so the figures of a row belong together.
CRowFigures ConstructionFigures(const CConstrPage& element, int kind) {
    CRowFigures f;
    f.area = kind == kFloors ? element.GetArea() : element.GetNetArea();
    f.value = element.GetUValue();
    f.ua = element.GetUA();
    // The total is spread over the area chosen above: 500 Wh/K over 20 m² gives 25. AddRow
    // multiplies by the same area again to sum the totals.
    f.capacity = RatioOrZero(element.GetTotalHeatCapacity(), f.area);
    f.label = element.GetConstructionLabel();
    return f;
}

// For the shading kind the value and the label are the solar factor and the shading; otherwise
// they are the U-value and the glazing. The fields ua and capacity stay 0, so a mean over windows
// has to come from area and value.
CRowFigures WindowFigures(const CWindow& window, int kind) {
    CRowFigures f;
    const CWindowSize& size = window.GetInputs().size;
    f.area = window.GetArea();
    f.count = size.number;
    f.width = size.width;
    f.height = size.height;
    f.value = kind == kShading ? window.GetSolarFactor() : window.GetTotalUValue();
    f.label = kind == kShading ? window.GetShadingLabel() : window.GetGlazingLabel();
    return f;
}

CRowFigures DoorFigures(const CDoor& door) {
    CRowFigures f;
    f.area = door.GetArea();
    f.value = door.GetUValue();
    // Width and height are left at 0; this flag makes CellText show "-" for them and picks the
    // "(dør)" suffix.
    f.door = true;
    f.label = door.GetDoorTypeName();
    return f;
}

CRowFigures FiguresOf(const CInputPage& element, int kind) {
    if (const auto* construction = dynamic_cast<const CConstrPage*>(&element)) {
        return ConstructionFigures(*construction, kind);
    }
    if (const auto* window = dynamic_cast<const CWindow*>(&element)) {
        return WindowFigures(*window, kind);
    }
    if (const auto* door = dynamic_cast<const CDoor*>(&element)) {
        return DoorFigures(*door);
    }
    // An element of another class still gets its row, with zero figures and no label.
    return {};
}

// Null gives an empty text, so ParentText can pass on a missing parent or grandparent unchecked.
std::string NameOf(const CInputPage* element) {
    return element != nullptr ? element->GetNameText() : std::string();
}

// Only the direct parent counts.
bool IsInMeasure(const CInputPage& element) {
    return element.GetParent() != nullptr && element.GetParent()->GetType() == ElementType::Measure;
}

std::string ParentText(const CInputPage& element, Cell cell) {
    const CInputPage* parent = element.GetParent();
    const CInputPage* grandparent = parent != nullptr ? parent->GetParent() : nullptr;
    const bool inMeasure = IsInMeasure(element);
    switch (cell) {
    case Cell::ModelParent:
        // The direct parent is the measure here, so the name is taken from the parent of what
        // GetMeasure gives. Without that link the direct parent is named instead.
        if (inMeasure && element.GetMeasure() != nullptr) {
            return NameOf(element.GetMeasure()->GetParent());
        }
        return NameOf(parent);
    case Cell::ZoneOrMeasure:
        // For a window in a facade of a zone the grandparent is the zone; an element placed
        // straight in a measure shows the measure.
        return NameOf(inMeasure ? parent : grandparent);
    case Cell::Grandparent:
        return NameOf(grandparent);
    default:
        return NameOf(parent);
    }
}

// Shown with the decimal comma, as every number the program shows.
std::string CellText(const CColumn& column, const CInputPage& element, const CRowFigures& f) {
    const auto number = [&column](float value) { return FormatDecimalComma(column.format, value); };
    switch (column.cell) {
    case Cell::Name:
        return element.GetNameText();
    case Cell::NameWithKind:
        return element.GetNameText() + (f.door ? " (dør)" : " (vindu)");
    case Cell::Parent:
    case Cell::ModelParent:
    case Cell::Grandparent:
    case Cell::ZoneOrMeasure:
        return ParentText(element, column.cell);
    case Cell::Area:
        return number(f.area);
    case Cell::Construction:
    case Cell::Type:
    case Cell::Shading:
        return f.label;
    case Cell::UValue:
        return number(f.value);
    case Cell::EquivalentU:
        // The transmission is spread over the listed area: 12 W/K over 40 m² gives 0.3.
        return number(RatioOrZero(f.ua, f.area));
    case Cell::UA:
        return number(f.ua);
    case Cell::CapacityPerArea:
        return number(f.capacity);
    case Cell::Count:
        return FormatString("%d", f.count);
    case Cell::Width:
        return f.door ? "-" : number(f.width);
    case Cell::Height:
        return f.door ? "-" : number(f.height);
    }
    return {};
}

} // namespace

CListEditDlg::CListEditDlg(CUiContext& ui, CTERVAKDoc& document, CInputPropPage* shownPage,
                           CWnd* parentWindow)
    : CHlpDlg(ui, kTemplate, parentWindow), document(document), shownPage(shownPage) {
    AppendHelpTopic("::/html/listedit.html");
    // All kind radios share one handler, which tells them apart by the id in the notification.
    for (const CKindRadio& radio : kKindRadios) {
        On(radio.id, Notification::Clicked, &CListEditDlg::OnKindChosen);
    }
    for (int id : {kAllScopeRadio, kModelScopeRadio, kMeasureScopeRadio}) {
        On(id, Notification::Clicked, &CListEditDlg::OnScopeChosen);
    }
    On(kSelectAllButton, Notification::Clicked, &CListEditDlg::OnSelectAll);
    On(kEditButton, Notification::Clicked, &CListEditDlg::OnEdit);
    On(kDeleteButton, Notification::Clicked, &CListEditDlg::OnDelete);
    On(kImportButton, Notification::Clicked, &CListEditDlg::OnImport);
    On(kCopyButton, Notification::Clicked, &CListEditDlg::OnCopy);
    // The mouse over any other button empties the hint line.
    OnNotification(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), Notification::MouseMove,
                   [this](CNotify&) { ShowHint(0); });
    for (const CHint& hint : kHints) {
        OnNotification(hint.buttonId, hint.buttonId, Notification::MouseMove,
                       [this](CNotify& notify) { ShowHint(notify.id); });
    }
}

void CListEditDlg::DoDataExchange(CDataExchange& dx) {
    CHlpDlg::DoDataExchange(dx);
    // FillTable works through this member, so it has to be bound before the first fill.
    DDX_Control(dx, kTable, table);
}

bool CListEditDlg::OnInitDialog() {
    const bool result = CHlpDlg::OnInitDialog();
    // The table is filled from `kind` and `scope`, not from the radios, so the radios checked here
    // must match the values those two start with.
    for (int id : {kFacadesRadio, kAllScopeRadio}) {
        if (auto* radio = dynamic_cast<CButton*>(GetDlgItem(id))) {
            radio->SetCheck(1);
        }
    }
    FillTable();
    return result;
}

void CListEditDlg::OnKindChosen(CNotify& notify) {
    for (const CKindRadio& radio : kKindRadios) {
        if (radio.id == notify.id) {
            kind = radio.kind;
        }
    }
    FillTable();
}

void CListEditDlg::OnScopeChosen(CNotify& notify) {
    // The distance from the first scope radio's id is the scope: that radio gives 0, an id one
    // higher gives 1. The ids must therefore keep the order of the scope constants that
    // CollectElements compares with.
    scope = notify.id - kAllScopeRadio;
    FillTable();
}

// The table is shown once it is whole: shown row by row it would cost the view some four times as
// much at thousands of rows.
void CListEditDlg::FillTable() {
    table.SetRedraw(false);
    table.DeleteAllItems();
    // The remaining columns move down after each deletion, so column 0 is deleted until none is
    // left.
    while (table.GetColumnCount() > 0) {
        table.DeleteColumn(0);
    }
    const CKindTable& shown = kKindTables[static_cast<std::size_t>(kind)];
    table.SetNumericColumns(shown.numeric);
    int index = 0;
    for (const CColumn& column : shown.columns) {
        table.InsertColumn(index++, column.heading, column.align, column.width);
    }
    // AddRow only adds, so the sums must start from zero before the first row; otherwise the
    // figures of the table shown before would be counted in.
    sums = CSums{};
    const std::vector<CInputPage*> elements = CollectElements();
    for (CInputPage* element : elements) {
        AddRow(*element);
    }
    // With a single element the sum row would only repeat it.
    if (elements.size() > 1) {
        AddSumRow(static_cast<int>(elements.size()));
    }
    table.SetRedraw(true);
}

std::vector<CInputPage*> CListEditDlg::CollectElements() const {
    std::vector<CInputPage*> found;
    CInputPage* project = document.GetProject();
    // Without a project the list is empty, and the table shows its headings alone.
    if (project == nullptr) {
        return found;
    }
    for (int type : kKindTables[static_cast<std::size_t>(kind)].types) {
        // Entries of 0 are passed over, so a kind with fewer types can leave places unused.
        if (type != 0) {
            project->CollectByType(type, found);
        }
    }
    std::erase_if(found, [this](const CInputPage* element) {
        const bool inMeasure = IsInMeasure(*element);
        // Each narrower scope drops the other group; with any other scope value nothing is
        // removed.
        return (scope == kModelElements && inMeasure) || (scope == kMeasureElements && !inMeasure);
    });
    return found;
}

void CListEditDlg::AddRow(CInputPage& element) {
    const CRowFigures figures = FiguresOf(element, kind);
    const int row = table.InsertItem(table.GetItemCount(), "");
    // The row only links to the element. An element that is deleted must not be reached through an
    // old row, so the table has to be refilled after a deletion.
    table.SetItemDataPtr(row, &element);
    int column = 0;
    for (const CColumn& shown : kKindTables[static_cast<std::size_t>(kind)].columns) {
        table.SetItemText(row, column++, CellText(shown, element, figures));
    }
    sums.area += figures.area;
    sums.ua += figures.ua;
    // Weighting by area keeps a small element from counting as much as a large one: 10 m² at 0.2
    // and 30 m² at 0.4 add up to 2 + 12 = 14, and 14 over 40 m² gives 0.35, not the plain mean of
    // 0.3.
    sums.weightedValue += figures.area * figures.value;
    sums.capacity += figures.area * figures.capacity;
}

void CListEditDlg::AddSumRow(int rowCount) {
    // The element rows have the indexes 0 to rowCount - 1, so this one lands right below them. It
    // gets no element pointer, which sets it apart in SelectedElements.
    const int row = table.InsertItem(rowCount, "");
    int column = 0;
    for (const CColumn& shown : kKindTables[static_cast<std::size_t>(kind)].columns) {
        const auto number = [&shown](float value) { return FormatDecimalComma(shown.sumFormat, value); };
        std::string text;
        switch (shown.sum) {
        case Sum::None:
            break;
        case Sum::Label:
            text = kSumRow;
            break;
        case Sum::Area:
            text = number(sums.area);
            break;
        case Sum::UAOverArea:
            text = number(RatioOrZero(sums.ua, sums.area));
            break;
        // Serves kinds whose rows leave ua at 0, such as windows and doors, where UAOverArea would
        // give 0.
        case Sum::WeightedMean:
            text = number(RatioOrZero(sums.weightedValue, sums.area));
            break;
        case Sum::UA:
            text = number(sums.ua);
            break;
        case Sum::CapacityPerArea:
            text = number(RatioOrZero(sums.capacity, sums.area));
            break;
        }
        table.SetItemText(row, column++, text);
    }
}

void CListEditDlg::OnSelectAll() {
    // Row -1 stands for all rows, so the sum row is selected too; SelectedElements leaves it out.
    table.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
}

std::vector<CInputPage*> CListEditDlg::SelectedElements() const {
    std::vector<CInputPage*> elements;
    // The search looks after the row it is given, so -1 starts it at the first row, and a negative
    // result ends it.
    for (int row = table.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = table.GetNextItem(row, LVNI_SELECTED)) {
        // The sum row has no element and is skipped here, so callers get real elements only.
        if (auto* element = static_cast<CInputPage*>(table.GetItemDataPtr(row))) {
            elements.push_back(element);
        }
    }
    return elements;
}

// Each cell and heading is followed by a tab, each line by a line feed, as spreadsheets take it.
// The numbers keep the decimal point of their formats there.
void CListEditDlg::OnCopy() {
    const std::span<const CColumn> columns = kKindTables[static_cast<std::size_t>(kind)].columns;
    std::string text;
    for (int column = 0; column < table.GetColumnCount(); ++column) {
        text += table.GetColumn(column).heading.substr(0, kMaxHeadingBytes) + '\t';
    }
    text += '\n';
    for (int row = 0; row < table.GetItemCount(); ++row) {
        for (int column = 0; column < table.GetColumnCount(); ++column) {
            const std::string cell = table.GetItemText(row, column);
            // A column with a number format holds numbers, and only there is the decimal comma
            // turned into a point: "0,18" becomes "0.18", while a comma in a name stays. The index
            // is compared with the size first, so that `columns` is not read past its end.
            const bool number =
                static_cast<std::size_t>(column) < columns.size() && *columns[column].format != '\0';
            text += (number ? WithDecimalPoint(cell) : cell) + '\t';
        }
        text += '\n';
    }
    // The user is told only when the clipboard took the text.
    if (Ui().Clipboard().SetText(text)) {
        Ui().ShowMessage(kCopied);
    }
}
