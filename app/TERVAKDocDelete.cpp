// app/TERVAKDocDelete.cpp: delete into the one-level undo slot, undo, and the element shown after a removal.
#include "app/TERVAKDoc.h"

#include "app/DocumentViews.h"
#include "app/TERVAKApp.h"
#include "app/TreePlaces.h"
#include "app/ZoneNames.h"
#include "envelope/ZoneConnection.h"
#include "model/InputCheckBatch.h"
#include "ui/MessageFormat.h"
#include "ui/UiContext.h"

#include <unordered_set>

namespace {

// A zone holds one element of each of these kinds; the one held for undo cannot come back
// beside a newer one.
struct COnePerZone {
    int type;
    const char* refusal;
};
constexpr COnePerZone kOnePerZone[] = {
    {ElementType::Vav, "Kan ikke utføre angre-kommando: VAV-ventilasjon er allerede lagt inn i sonen."},
    {ElementType::Cooling, "Kan ikke utføre angre-kommando: Kjøling er allerede lagt inn i sonen."},
    {ElementType::Heating, "Kan ikke utføre angre-kommando: Oppvarming er allerede lagt inn i sonen."},
};

bool IsWithin(const CInputPage& element, const CInputPage& top) {
    for (const CInputPage* at = &element; at != nullptr; at = at->GetParent()) {
        if (at == &top) {
            return true;
        }
    }
    return false;
}

// The other sides of the zone connections at or below `element` that lie outside it, as
// "name i zone": they go with it.
void CollectPartnersElsewhere(const CInputPage& element, const CInputPage& top,
                              std::vector<std::string>& names) {
    const auto* connection = dynamic_cast<const CZoneConnection*>(&element);
    const CZoneConnection* twin = connection != nullptr ? connection->GetTwin() : nullptr;
    if (twin != nullptr && twin->GetParent() != nullptr && !IsWithin(*twin, top)) {
        names.push_back(twin->GetShownName() + " i " + twin->GetParent()->GetShownName());
    }
    for (const auto& child : element.GetChildren()) {
        CollectPartnersElsewhere(*child, top, names);
    }
}

// The zone connections in other zones that go with `element`, as one line; empty when none do.
std::string PartnersGoingAlong(const CInputPage& element) {
    std::vector<std::string> partners;
    CollectPartnersElsewhere(element, element, partners);
    if (partners.empty()) {
        return {};
    }
    std::string text = "Sonekoblinger i andre soner som også blir slettet: ";
    for (std::size_t i = 0; i < partners.size(); ++i) {
        text += (i > 0 ? ", " : "") + partners[i];
    }
    return text;
}

// Children come first: they go too. Then the measures that refer to the element or below it. An
// element without a name is asked about by its kind. The zone connections in other zones that go
// with it are named.
std::string DeleteQuestion(const CInputPage& element) {
    const char* question = "Vil du slette %1?";
    if (element.HasChildren()) {
        question = "Vil du slette %1?\nAdvarsel: underelementer vil også bli slettet.";
    } else if (element.HasReferencesInSubtree()) {
        question = "Vil du slette %1?\nAdvarsel: tiltak vil også bli påvirket av dette.";
    }
    const std::string text = FormatMessageText(question, {element.GetShownName()});
    const std::string partners = PartnersGoingAlong(element);
    return partners.empty() ? text : text + "\n" + partners;
}

using CElementSet = std::unordered_set<const CInputPage*>;

// The outermost of `removed` at or above `element`; null when none is.
const CInputPage* OutermostRemoved(const CInputPage& element, const CElementSet& removed) {
    const CInputPage* outermost = nullptr;
    for (const CInputPage* at = &element; at != nullptr; at = at->GetParent()) {
        if (removed.contains(at)) {
            outermost = at;
        }
    }
    return outermost;
}

// The element before `gone` that stays, as GetPrevious steps back: the nearest earlier sibling that
// is not removed, else the parent, unless the parent goes too. A sibling below a removed element
// cannot be: `gone` is the outermost removed one at its place.
CInputPage* NearestStaying(const CInputPage& gone, const CElementSet& removed) {
    for (const CInputPage* at = &gone;;) {
        CInputPage* parent = at->GetParent();
        if (parent == nullptr) {
            return nullptr;
        }
        const auto& siblings = parent->GetChildren();
        for (int index = parent->GetChildIndex(at) - 1; index >= 0; --index) {
            CInputPage* sibling = siblings[static_cast<std::size_t>(index)].get();
            if (!removed.contains(sibling)) {
                return sibling;
            }
        }
        at = OutermostRemoved(*parent, removed);
        if (at == nullptr) {
            return parent;
        }
    }
}

} // namespace

bool CTERVAKDoc::MayRemove(const CInputPage* element) {
    if (element == nullptr || BelongsToMeasure(*element)) {
        return false;
    }
    const int type = element->GetType();
    return type != ElementType::Project && type != ElementType::Climate && type != ElementType::Energy;
}

void CTERVAKDoc::OnUpdateDelete(CCmdUI& cmdUi) {
    cmdUi.Enable(!IsEditingBlocked() && MayRemove(FindCurrentInProject()));
}

// The page accepts first, as for cut: the element goes into the undo slot with what the page
// shows, so that undo brings that back. A page that refuses keeps its element.
void CTERVAKDoc::OnDelete() {
    if (IsEditingBlocked() || !AcceptCurrentPage()) {
        return;
    }
    CInputPage* element = FindCurrentInProject();
    if (!MayRemove(element)) {
        return;
    }
    if (app.Ui().ShowMessage(DeleteQuestion(*element), MessageButtons::YesNo, MessageIcon::None) ==
        MessageAnswer::Yes) {
        RemoveIntoUndoSlot(*element);
    }
}

void CTERVAKDoc::RemoveIntoUndoSlot(CInputPage& element) {
    undoSlot.Discard();
    if (IInputView* input = GetInputView()) {
        input->ForgetShownElement();
    }
    CInputPage* next = element.GetPrevious();
    {
        // A connection's twin in another zone goes under the same check.
        const CInputCheckBatch batch(this);
        element.Delete();
    }
    undoSlot.Hold(element);
    ShowAndSelect(next);
    modified = true;
}

// A cut asks nothing; the zone connections in other zones that went with it are named after it,
// as the delete's question names them.
void CTERVAKDoc::CutIntoUndoSlot(CInputPage& element) {
    const std::string partners = PartnersGoingAlong(element);
    RemoveIntoUndoSlot(element);
    if (!partners.empty()) {
        app.Ui().ShowMessage(partners, MessageButtons::Ok, MessageIcon::Information);
    }
}

// A window whose facade went by other means has no place to come back to.
bool CTERVAKDoc::CanUndo() const {
    const CInputPage* element = undoSlot.Get();
    return element != nullptr && element->GetParent() != nullptr && project != nullptr &&
           IsInTree(*element->GetParent(), *project);
}

void CTERVAKDoc::OnUpdateUndo(CCmdUI& cmdUi) {
    cmdUi.Enable(!IsEditingBlocked() && CanUndo());
}

void CTERVAKDoc::OnUndo() {
    if (IsEditingBlocked() || !CanUndo() || !AcceptCurrentPage()) {
        return;
    }
    CInputPage& element = *undoSlot.Get();
    for (const COnePerZone& kind : kOnePerZone) {
        if (element.GetType() == kind.type && element.GetParent()->HasChildOfType(kind.type) != 0) {
            app.Ui().ShowMessage(kind.refusal);
            return;
        }
    }
    undoSlot.Take();
    GiveFreeZoneName(element);
    element.Undelete();
    ShowAndSelect(&element);
    modified = true;
}

// A zone brought back under a name another zone took since gets a free one, as a pasted zone
// does: two zones of one name would make every run refuse to start.
void CTERVAKDoc::GiveFreeZoneName(CInputPage& element) {
    if (element.GetType() != ElementType::Zone) {
        return;
    }
    CZoneNames names(*project, &element);
    names.Rename(element);
    ShowRenamedZones(names);
}

// One page change and one tree selection however many go and in whatever order: stepping back
// once per removed element would show and select each of them in turn.
void CTERVAKDoc::ShowAfterRemoval(std::span<CInputPage* const> removed) {
    IInputView* input = GetInputView();
    const CInputPage* shown = input != nullptr ? input->GetShownElement() : nullptr;
    const CElementSet going(removed.begin(), removed.end());
    const CInputPage* gone = shown != nullptr ? OutermostRemoved(*shown, going) : nullptr;
    if (gone == nullptr) {
        return;
    }
    input->ForgetShownElement();
    ShowAndSelect(NearestStaying(*gone, going));
    modified = true;
}
