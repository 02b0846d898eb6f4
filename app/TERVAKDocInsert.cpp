// app/TERVAKDocInsert.cpp: the insert commands: parent, place and enabling of each new element.
#include "app/TERVAKDoc.h"

#include "app/DocumentViews.h"
#include "app/InsertCommands.h"
#include "app/TERVAKApp.h"
#include "app/TreePlaces.h"
#include "model/ElementCreators.h"
#include "platform/AppContext.h"

namespace {

// The zone a zone child goes into: the nearest zone at or above `current`, unless a measure
// holds `current`.
CInputPage* ZoneOf(CInputPage* current) {
    if (current == nullptr || BelongsToMeasure(*current)) {
        return nullptr;
    }
    return NearestOfType(current, {ElementType::Zone});
}

// A window in a roof fails this test, so a door is not offered beside it; the parent is checked
// for null before its type is read.
bool IsFacadeWindow(const CInputPage& element) {
    return element.GetType() == ElementType::Window && element.GetParent() != nullptr &&
           element.GetParent()->GetType() == ElementType::Wall;
}

// A door goes into a facade: the current facade, or the one of the current door or window.
bool TakesDoor(const CInputPage* current) {
    if (current == nullptr || BelongsToMeasure(*current)) {
        return false;
    }
    const int type = current->GetType();
    return type == ElementType::Wall || type == ElementType::Door || IsFacadeWindow(*current);
}

// A current door or window counts too: the new window then goes into the wall or roof that
// ParentFor finds above it.
bool TakesWindow(const CInputPage* current) {
    if (current == nullptr || BelongsToMeasure(*current)) {
        return false;
    }
    const int type = current->GetType();
    return type == ElementType::Wall || type == ElementType::Roof || type == ElementType::Door ||
           type == ElementType::Window;
}

// Searches upward from the current element and gives null when nothing of the wanted type is
// found. Unlike ZoneOf it does not test for measures, so it relies on IsInsertEnabled having
// passed first.
CInputPage* ParentFor(const CInsertCommand& insert, CInputPage& project, CInputPage* current) {
    switch (insert.parent) {
    case InsertParent::Project:
        return &project;
    case InsertParent::Zone:
        return NearestOfType(current, {ElementType::Zone});
    case InsertParent::Facade:
        return NearestOfType(current, {ElementType::Wall});
    case InsertParent::FacadeOrRoof:
        return NearestOfType(current, {ElementType::Wall, ElementType::Roof});
    }
    return nullptr;
}

// The climate element's id 0 stands for no place: the element goes to the end.
int AfterIdFor(const CInsertCommand& insert, int currentId) {
    switch (insert.position) {
    case InsertPosition::Current:
        return currentId;
    case InsertPosition::CurrentOrEnd:
        // With current id 7 the new element goes after 7; with 0 the result is -1, the end.
        // InsertPosition::Current passes even 0 on unchanged.
        return currentId == 0 ? -1 : currentId;
    case InsertPosition::End:
        return -1;
    }
    return -1;
}

} // namespace

bool CTERVAKDoc::IsInsertEnabled(const CInsertCommand& insert) const {
    if (IsEditingBlocked() || project == nullptr) {
        return false;
    }
    CInputPage* current = FindCurrentInProject();
    switch (insert.enabling) {
    case InsertEnabling::Always:
        return true;
    case InsertEnabling::ZoneChild:
        return ZoneOf(current) != nullptr;
    case InsertEnabling::ZoneConnection: {
        std::vector<CInputPage*> zones;
        // A connection needs two zones in the project, besides a current element that lies in one
        // of them.
        return ZoneOf(current) != nullptr && project->GetZones(zones) >= 2;
    }
    case InsertEnabling::OnePerZone: {
        const CInputPage* zone = ZoneOf(current);
        // The zone's children are tested, not those of the current element, so the answer is the
        // same wherever in the zone the user stands.
        return zone != nullptr && zone->HasChildOfType(insert.type) == 0;
    }
    case InsertEnabling::Door:
        return TakesDoor(current);
    case InsertEnabling::Window:
        return TakesWindow(current);
    case InsertEnabling::OnePerProject:
        return project->HasChildOfType(insert.type) == 0;
    }
    return false;
}

void CTERVAKDoc::OnUpdateInsert(const CInsertCommand& insert, CCmdUI& cmdUi) {
    cmdUi.Enable(IsInsertEnabled(insert));
}

void CTERVAKDoc::OnInsert(const CInsertCommand& insert) {
    // The second check judges the state left by accepting the page, so the parent and place below
    // are taken from the same state that was approved. It also ensures that the project
    // dereferenced below is not null.
    if (!IsInsertEnabled(insert) || !AcceptCurrentPage() || !IsInsertEnabled(insert)) {
        return;
    }
    CInputPage* parent = ParentFor(insert, *project, FindCurrentInProject());
    const CElementCreators& creators = app.Context().State<CElementCreators>();
    const int afterId = AfterIdFor(insert, currentElementId);
    // Without a parent, or when the creator returns null, the views, the current element and the
    // modified flag stay as they were.
    if (CInputPage* made =
            parent != nullptr ? creators.Create(insert.type, this, *parent, afterId) : nullptr) {
        ShowNewElement(*made);
    }
}

void CTERVAKDoc::ShowNewElement(CInputPage& element) {
    if (IInputView* input = GetInputView()) {
        input->ShowItem(&element, true);
    }
    if (IElementTreeView* tree = FindTreeView()) {
        tree->InsertElement(element, true);
    }
    // Set here so that it holds even without an input view. The next insert starts from this
    // element: after a new element with id 12, InsertPosition::Current yields 12.
    currentElementId = element.GetId();
    modified = true;
}
