// app/TERVAKDocClipboard.cpp: copy, cut and paste of element subtrees under the private clipboard format.
#include "app/TERVAKDoc.h"

#include "app/DocumentViews.h"
#include "app/TERVAKApp.h"
#include "app/TreePlaces.h"
#include "model/ElementMakers.h"
#include "model/ZoneChildren.h"
#include "platform/AppContext.h"
#include "platform/Numbers.h"
#include "ui/UiContext.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>

namespace {

// The element a pasted element of a kind goes into.
enum class PasteReceiver {
    Project,
    // The receiver is again the project, but FindReceiver refuses while the project already holds
    // an element of this kind.
    OneProfitability,
    Zone,
    // This and the next two stand for the same zone search as Zone, with a refusal when the zone
    // found already holds an element of the kind.
    ZoneForVav,
    ZoneForHeating,
    ZoneForCooling,
    WallForWindow,
    WallForDoor
};

// One row pairs an element's type code with the search that finds its receiver; a new pasteable
// kind needs a row here.
struct CPasteRule {
    int type;
    PasteReceiver receiver;
};

namespace T = ElementType;
using R = PasteReceiver;

// Projects, climate elements, persons and energy supplies are never pasted, nor any kind not
// named here.
constexpr CPasteRule kPasteRules[] = {
    {T::Zone, R::Project},
    {T::SummerSim, R::Project},
    {T::WinterSim, R::Project},
    {T::YearSim, R::Project},
    {T::EvaluationSim, R::Project},
    {T::EnergyMark, R::Project},
    {T::PassivSim, R::Project},
    {T::Measure, R::Project},
    {T::SolarPanel, R::Project},
    {T::ProfitSim, R::OneProfitability},
    {T::Wall, R::Zone},
    {T::Roof, R::Zone},
    {T::Floor, R::Zone},
    {T::Cellar, R::Zone},
    {T::Partition, R::Zone},
    {T::ZoneConnection, R::Zone},
    {T::Cav, R::Zone},
    {T::WindowAiring, R::Zone},
    {T::IntGain, R::Zone},
    {T::Vav, R::ZoneForVav},
    {T::Heating, R::ZoneForHeating},
    {T::Cooling, R::ZoneForCooling},
    {T::Window, R::WallForWindow},
    {T::Door, R::WallForDoor},
};

// The pointer returned points into the static table, so it stays valid and is never freed; null
// means the kind cannot be pasted.
const CPasteRule* PasteRuleFor(int type) {
    const auto found = std::find_if(std::begin(kPasteRules), std::end(kPasteRules),
                                    [type](const CPasteRule& rule) { return rule.type == type; });
    return found != std::end(kPasteRules) ? found : nullptr;
}

// Kinds whose zone is their parent, and kinds whose zone is their parent's parent.
constexpr int kZoneChildTypes[] = {T::Wall,         T::Roof,           T::Floor,   T::Cellar,
                                   T::Partition,    T::ZoneConnection, T::Cav,     T::Vav,
                                   T::WindowAiring, T::IntGain,        T::Heating, T::Cooling};
constexpr int kOpeningTypes[] = {T::Window, T::Door};

bool IsOneOf(int type, std::span<const int> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The text up to the first zero byte, split into its type code and the element's text after the
// type line. None without a line feed or with a type line that is no whole decimal number.
std::optional<int> SplitTypeLine(std::string_view data, std::string_view& elementText) {
    // Without a zero byte, find gives npos and min falls back to the size, so the whole text is
    // kept. The text "7\nabc", a zero byte and "xyz" gives type 7 and element text "abc".
    data = data.substr(0, std::min(data.find('\0'), data.size()));
    const std::size_t lineEnd = data.find('\n');
    if (lineEnd == std::string_view::npos) {
        return std::nullopt;
    }
    // This is a view into the caller's data, which must outlive it. It is set even when the type
    // line then fails to parse, so it counts only when a type is returned.
    elementText = data.substr(lineEnd + 1);
    return ParseInteger(data.substr(0, lineEnd));
}

// A pasted zone connection that found no zone of its partner's name is no connection.
bool LacksPartner(CInputPage& element) {
    auto* connection = dynamic_cast<IZoneConnectionPartner*>(&element);
    return connection != nullptr && connection->GetPartner() == nullptr;
}

// Null means the paste is refused, and the user has then already been told why, so callers add no
// message. The project must exist, since the profitability case reads its children.
CInputPage* FindReceiver(CTERVAKDoc& document, PasteReceiver receiver) {
    switch (receiver) {
    case PasteReceiver::Project:
        return document.GetProject();
    case PasteReceiver::OneProfitability:
        if (document.GetProject()->HasChildOfType(T::ProfitSim) != 0) {
            document.ShowMessage(
                "Kan ikke lime inn: Det kan kun være ett element av typen 'Lønnsomhet tiltak'");
            return nullptr;
        }
        return document.GetProject();
    case PasteReceiver::Zone:
        return document.FindPasteZone();
    case PasteReceiver::ZoneForVav:
        return document.FindPasteZoneForVAV();
    case PasteReceiver::ZoneForHeating:
        return document.FindPasteZoneForHeating();
    case PasteReceiver::ZoneForCooling:
        return document.FindPasteZoneForCooling();
    case PasteReceiver::WallForWindow:
        return document.FindPasteWallForWindow();
    case PasteReceiver::WallForDoor:
        return document.FindPasteWallForDoor();
    }
    // The switch handles each enumerator and has no default; only a value outside the enumeration
    // gets here.
    return nullptr;
}

} // namespace

void CTERVAKDoc::OnUpdateCopyCut(CCmdUI& cmdUi) {
    cmdUi.Enable(!IsEditingBlocked() && MayRemove(FindCurrentInProject()));
}

// Paste stays enabled with nothing selected, because kinds that go into the project need no
// selection. What the clipboard holds is not tested here; PasteElement decides that.
void CTERVAKDoc::OnUpdatePaste(CCmdUI& cmdUi) {
    CInputPage* current = FindCurrentElement();
    cmdUi.Enable(!IsEditingBlocked() && (current == nullptr || !BelongsToMeasure(*current)));
}

// The page accepts first, so that the copy holds the values just typed; a page that refuses stops
// the copy. The result tells OnCut whether the element may go.
bool CTERVAKDoc::CopyCurrentElement() {
    if (IsEditingBlocked() || !AcceptCurrentPage()) {
        return false;
    }
    CInputPage* element = FindCurrentInProject();
    if (!MayRemove(element)) {
        return false;
    }
    const std::vector<std::uint8_t> block = element->CopyToGlobalMemory();
    // The string is built from the whole byte range, so zero bytes in the block do not cut it
    // short.
    return app.Ui().Clipboard().SetData({{clipboardFormat, std::string(block.begin(), block.end())}});
}

void CTERVAKDoc::OnCopy() {
    CopyCurrentElement();
}

void CTERVAKDoc::OnCut() {
    // The element is removed only once the clipboard has taken it. The lookup can be dereferenced
    // because CopyCurrentElement has just refused a null element through MayRemove.
    if (CopyCurrentElement()) {
        CutIntoUndoSlot(*FindCurrentInProject());
    }
}

void CTERVAKDoc::OnPaste() {
    if (IsEditingBlocked() || !AcceptCurrentPage()) {
        return;
    }
    CInputPage* current = FindCurrentElement();
    if (current != nullptr && BelongsToMeasure(*current)) {
        return;
    }
    const std::optional<std::string> data = app.Ui().Clipboard().GetData(clipboardFormat);
    if (!data) {
        return;
    }
    if (CInputPage* pasted = PasteElement(*data)) {
        ShowNewElement(*pasted);
    }
}

// The element is made by its class's maker, which appends it with a new id (ids in the text are
// never used), and then moved to its place.
CInputPage* CTERVAKDoc::PasteElement(std::string_view data) {
    std::string_view text;
    const std::optional<int> type = SplitTypeLine(data, text);
    // A type line that cannot be read and a kind without a row both end as a null rule, so one
    // test below stops either.
    const CPasteRule* rule = type ? PasteRuleFor(*type) : nullptr;
    // The project is tested before FindReceiver, which uses it unchecked.
    if (rule == nullptr || project == nullptr) {
        return nullptr;
    }
    // A current id of 0 is passed on as -1, while an id such as 12 goes unchanged. It is taken
    // before the maker runs, so the place follows the element that was current when the paste
    // began.
    const int positionId = currentElementId == 0 ? -1 : currentElementId;
    CInputPage* receiver = FindReceiver(*this, rule->receiver);
    // A refused receiver gives a null element too, so the test below covers both failures.
    CInputPage* made =
        receiver != nullptr ? app.Context().State<CElementMakers>().Make(*type, *receiver) : nullptr;
    if (made == nullptr) {
        return nullptr;
    }
    // RemoveChild hands over the child the maker appended, and AddChild puts it back at the wanted
    // position. From here on the reference AddChild returns is used.
    CInputPage& element = receiver->AddChild(receiver->RemoveChild(made), positionId);
    // The partner can be judged only after the text is read, so the order of the two tests
    // matters. Either failure takes the new element out of the tree again.
    if (!element.ReadText(text) || LacksPartner(element)) {
        DropUnread(element);
        return nullptr;
    }
    // This waits until the text is read, because a zone pasted beside its original may bring the
    // same name with it.
    if (element.GetType() == T::Zone) {
        CZoneNames names(*project, &element);
        names.Rename(element);
        ShowRenamedZones(names);
    }
    return &element;
}

// Deleted first, so that the project and the measures forget it and what it made below and
// beside it (a connection's twin) leaves with it.
void CTERVAKDoc::DropUnread(CInputPage& element) {
    // The parent is fetched before Delete and used after it. Callers must not touch the element
    // once this returns; PasteElement returns null at once.
    CInputPage* parent = element.GetParent();
    element.Delete();
    parent->RemoveChild(&element);
}

void CTERVAKDoc::ShowRenamedZones(const CZoneNames& names) {
    const std::string notice = names.Notice();
    if (!notice.empty()) {
        app.Ui().ShowMessage(notice, MessageButtons::Ok, MessageIcon::Information);
    }
}

// The zone is reached from the selection: a zone is itself the answer, a wall gives its parent,
// and a window in that wall gives the parent's parent.
CInputPage* CTERVAKDoc::FindPasteZone() {
    CInputPage* current = FindCurrentElement();
    CInputPage* zone = nullptr;
    if (current != nullptr && current->GetType() == T::Zone) {
        zone = current;
    } else if (current != nullptr && IsOneOf(current->GetType(), kZoneChildTypes)) {
        zone = current->GetParent();
    } else if (current != nullptr && IsOneOf(current->GetType(), kOpeningTypes) &&
               current->GetParent() != nullptr) {
        zone = current->GetParent()->GetParent();
    }
    // The type is tested even for listed kinds, since nothing above proves that the ancestor
    // reached is a zone. The same test catches no selection and a missing ancestor.
    if (zone == nullptr || zone->GetType() != T::Zone) {
        ShowMessage("Du må velge sonen elementet skal limes inn i");
        return nullptr;
    }
    return zone;
}

CInputPage* CTERVAKDoc::FindPasteZoneFor(int type, const char* refusal) {
    CInputPage* zone = FindPasteZone();
    // A null zone passes straight through, as FindPasteZone has already shown its message; the
    // user sees one message, not two.
    if (zone != nullptr && zone->HasChildOfType(type) != 0) {
        ShowMessage(refusal);
        return nullptr;
    }
    return zone;
}

// The three kinds limited to one per zone are also listed in kOnePerZone, which undo checks; a
// further such kind must be added in both places.
CInputPage* CTERVAKDoc::FindPasteZoneForVAV() {
    return FindPasteZoneFor(T::Vav, "Kan ikke lime inn: En sone kan kun inneholde et VAV-system.");
}

CInputPage* CTERVAKDoc::FindPasteZoneForHeating() {
    return FindPasteZoneFor(T::Heating, "Kan ikke lime inn: En sone kan kun inneholde et oppvarmingssystem.");
}

CInputPage* CTERVAKDoc::FindPasteZoneForCooling() {
    return FindPasteZoneFor(T::Cooling, "Kan ikke lime inn: En sone kan kun inneholde et kjølesystem.");
}

CInputPage* CTERVAKDoc::FindPasteWallForWindow() {
    CInputPage* current = FindCurrentInProject();
    CInputPage* wall = current;
    // With a window or door selected, the new window goes beside it, into the same parent.
    if (current != nullptr && IsOneOf(current->GetType(), kOpeningTypes)) {
        wall = current->GetParent();
    }
    if (wall == nullptr || (wall->GetType() != T::Wall && wall->GetType() != T::Roof)) {
        ShowMessage("Velg/legg inn en fasade eller et takelement hvor vinduet kan limes inn.");
        return nullptr;
    }
    return wall;
}

// A door goes into a facade, never into a roof.
CInputPage* CTERVAKDoc::FindPasteWallForDoor() {
    CInputPage* current = FindCurrentInProject();
    CInputPage* wall = current;
    if (current != nullptr && IsOneOf(current->GetType(), kOpeningTypes)) {
        wall = current->GetParent();
    }
    // With a window in a roof selected, the parent found is the roof: a window may be pasted
    // there, but a door is refused.
    if (wall == nullptr || wall->GetType() != T::Wall) {
        ShowMessage("Velg/legg inn en fasade hvor døren kan limes inn.");
        return nullptr;
    }
    return wall;
}
