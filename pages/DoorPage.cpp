// pages/DoorPage.cpp: the door page's controls, exchange, pick and difference frames, and the
// door's side of the exchange.
#include "pages/DoorPage.h"

#include "envelope/Door.h"
#include "model/Rounding.h"
#include "pages/ShownValues.h"
#include "reference/DoorType.h"

namespace {

// Carries a door's values to the page and back, and keeps the page consistent while the user
// edits. CDoor::FillPage copies the door into the page's members and starts the exchange that
// writes them to the controls. CDoor::TakeFromPage runs the checking exchange and stores the
// members once it succeeds. In between, the handlers update the members first and then call
// OnCtrlChanged, whose EnableControls compares them with the model door. Area and U-value thus
// wait for TakeFromPage, while a picked door type goes to the element through PickItem.
constexpr int kArea = 1064;
constexpr int kAreaLabel = 1170;
constexpr int kTypes = 1936;
constexpr int kOwnType = 1937;
constexpr int kUValue = 1939;
constexpr int kUValueLabel = 1938;
constexpr int kSizeGroup = 3301; // group boxes
constexpr int kTypeGroup = 3302;
constexpr int kCommentGroup = 3303;
constexpr int kTypeList = 10;

// In the order the page checks them when it is left.
constexpr CPageFloatField<CDoorPage> kFields[] = {
    {kUValue, &CDoorPage::uValue, 2, 0.01f, 20, 1.2f, 0.1f, 20, "U-verdi"},
    {kArea, &CDoorPage::area, 1, 0, 100000, 2, 0.1f, 1000, "Areal"},
};

// Area (compared as whole square metres), door type.
constexpr CDifferenceFrame kFrames[] = {{2529, -1}, {2542, -1}};

// The combo is sorted, so an entry's position says nothing about its place in the database list;
// picks go through the item pointer stored with the entry. The two frames start hidden and are
// switched by EnableControls.
constexpr auto kControls = WithNavigation({
    {kSizeGroup, ControlKind::GroupBox, "Størrelse"},
    {IDC_STATIC, ControlKind::Static, "Navn:", 0, {}, -1, kSizeGroup},
    {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kSizeGroup},
    {kAreaLabel, ControlKind::Static, "Areal (inkludert karm) [m²]:", 0, {}, -1, kSizeGroup},
    {kArea, ControlKind::Edit, "", 0, {}, -1, kSizeGroup},
    {2529, ControlKind::Frame, "", kHidden, {}, -1, kSizeGroup},
    {kTypeGroup, ControlKind::GroupBox, "Dørtype"},
    {kTypes, ControlKind::ComboBox, "", kSorted, {}, -1, kTypeGroup},
    {kOwnType, ControlKind::CheckBox, "Egendefinert dørtype", 0, {}, -1, kTypeGroup},
    {kUValueLabel, ControlKind::Static, "Uverdi [W/m²K]:", 0, {}, -1, kTypeGroup},
    {kUValue, ControlKind::Edit, "", 0, {}, -1, kTypeGroup},
    {2542, ControlKind::Frame, "", kHidden, {}, -1, kTypeGroup},
    {kCommentGroup, ControlKind::GroupBox, "Kommentar"},
    {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, -1, kCommentGroup},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp"},
});

constexpr CDialogTemplate kTemplate{392, "Door", {345, 268}, kControls, kDialogChild};

} // namespace

CDoorPage::CDoorPage(CUiContext& ui, IInputView& view)
    : CElementPage(ui, kTemplate, view, "door", 0, {}) {
    // Both edits share one handler, which finds the member through the control's id in kFields.
    On(kArea, Notification::EditChange, &CDoorPage::OnTyped);
    On(kUValue, Notification::EditChange, &CDoorPage::OnTyped);
    On(kTypes, Notification::SelChange, &CDoorPage::OnSelectType);
    On(kOwnType, Notification::Clicked, &CDoorPage::OnOwnType);
}

void CDoorPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    // Bound before anything else here, because FillItemCombo and EnableControls dereference types.
    DDX_Control(dx, kTypes, types);
    DDX_Check(dx, kOwnType, ownType);
    if (dx.saveAndValidate) {
        // The limits are narrower here than while typing: a U-value of 0.05 is kept by OnTyped,
        // whose range starts at 0.01, but is refused here, where the minimum is 0.1.
        ValidateFloats(dx, kFields);
        return;
    }
    WriteFloats(kFields);
    FillItemCombo(*types, kTypeList, doorType != nullptr ? doorType->GetName() : std::string());
    EnableControls();
}

void CDoorPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    EnableControls();
}

void CDoorPage::OnTyped(CNotify& notify) {
    // The member has to be read before OnCtrlChanged, since the frames compare members and not
    // edit texts. A U-value typed as 25 lies above 20 and is therefore compared as 1.2.
    ReadTypedFloat(kFields, notify.id);
    OnCtrlChanged();
}

void CDoorPage::OnSelectType() {
    // Stops when the own type is ticked or nothing is selected, leaving the door type and the
    // U-value as they were.
    if (!PickItem(*types, ownType, doorType)) {
        return;
    }
    uValue = doorType != nullptr ? doorType->GetUValue() : uValue;
    SetFloatValue(uValue, kUValue, 2);
    OnCtrlChanged();
}

// Switched off, the door type's value comes back; without a door type the typed value stays.
void CDoorPage::OnOwnType() {
    // Read straight from the check box, as DDX_Check runs only in a whole exchange and
    // EnableControls needs the new state now.
    ownType = IsChecked(kOwnType);
    if (ownType == 0 && doorType != nullptr) {
        uValue = doorType->GetUValue();
        SetFloatValue(uValue, kUValue, 2);
    }
    OnCtrlChanged();
}

// The combo and the U-value edit exclude each other through ownType. The frames are worked out
// again on each call, from the members as they stand.
void CDoorPage::EnableControls() {
    types->EnableWindow(ownType == 0);
    for (int id : {kUValue, kUValueLabel}) {
        GetDlgItem(id)->EnableWindow(ownType != 0);
    }
    const CDoor* door = dynamic_cast<const CDoor*>(GetElement());
    const auto* model = door != nullptr ? dynamic_cast<const CDoor*>(door->GetMeasure()) : nullptr;
    // Reached without an element, with an element that is no door, or with a door that has no
    // model; the empty list hides both frames.
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
    } else {
        CDoorData stored;
        model->GetDoorData(stored);
        // The model's value goes through the same helper as in FillPage, so that both sides of the
        // comparison are values as a page would show them.
        const float modelU = ShownValue(stored.ownUValue, stored.doorType, stored.uValue, &CDoorType::GetUValue);
        // The order must match kFrames: area first, then door type. Areas of 2.1 and 2.4 both
        // round to 2 and get no frame, while 2.4 and 2.6 do.
        const bool differs[] = {CompareRounded(area, model->GetArea(), 0) != 0, CompareRounded(uValue, modelU, 2) != 0};
        ShowDifferenceFrames(kFrames, differs);
    }
    types->Invalidate();
}

// A page not shown forgets its door type: its door may be gone; the next fill brings it back.
void CDoorPage::OnDatabaseChanged() {
    const auto* door = dynamic_cast<const CDoor*>(GetElement());
    if (!IsShownWithElement() || door == nullptr) {
        doorType = nullptr;
        return;
    }
    // The combo is bound by the first exchange; before that there is nothing to refill.
    if (types == nullptr) {
        return;
    }
    // Looks the item up by the name the door gives, not through the page's doorType, which may
    // point to an item the edit deleted.
    RefillItemCombo(*types, kTypeList, door->GetDoorTypeName(), doorType);
    // Hands the refilled item to the door and shows its U-value. With the own type ticked it ends
    // at PickItem, and the typed value stays.
    OnSelectType();
}

void CDoor::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CDoorPage*>(&page);
    if (own == nullptr) {
        return;
    }
    CDoorData stored;
    GetDoorData(stored);
    own->name = GetNameText();
    own->comment = GetComment();
    own->area = GetArea();
    own->uValue = ShownValue(stored.ownUValue, stored.doorType, stored.uValue, &CDoorType::GetUValue);
    own->ownType = stored.ownUValue;
    own->doorType = stored.doorType;
    // Comes last, because the exchange writes the controls from the members set above.
    page.SafeUpdateData(false);
}

// The door type is not taken back: the door took it when it was picked.
int CDoor::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CDoorPage*>(&page);
    if (own == nullptr) {
        return 1;
    }
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    CDoorData stored;
    GetDoorData(stored);
    const float uValue =
        TakenValue(page, kUValue, ItemInForce(own->ownType, own->doorType), own->uValue, stored.uValue);
    // Must be worked out before the setters below, after which page and door would compare equal
    // and the document would not be marked.
    const bool changed = own->name != GetNameText() || own->comment != GetComment() ||
                         own->area != GetArea() || uValue != stored.uValue ||
                         own->ownType != stored.ownUValue;
    // Only these two members are replaced; the rest of the data, door type included, goes back as
    // GetDoorData gave it.
    stored.uValue = uValue;
    stored.ownUValue = own->ownType;
    SetName(own->name);
    SetComment(own->comment);
    SetArea(own->area);
    SetDoorData(stored);
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
