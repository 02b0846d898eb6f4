// evaluation/Tiltak.cpp: the measure: construction, the combined measure, status, the copies and their
// targets, the overlap checks, applying and withdrawing, validation and registration.
#include "evaluation/Tiltak.h"

#include "envelope/ZoneConnection.h"
#include "model/ElementDocument.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/Project.h"
#include "model/SelectInputView.h"
#include "model/ValidationMessages.h"
#include "model/Zone.h"

#include <algorithm>

namespace {

// The measure joins the parent as its last child before its content is read, so its copies are
// read below an element that already has its place in the tree. The result of ReadXml is passed
// on, 0 meaning failure.
int ReadMeasure(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CTiltak::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

CInputPage& MakeMeasure(CInputPage& parent) {
    return CTiltak::Create(parent.GetDocument(), parent, -1);
}

// Null without a document, as for the combined measure, or when the document has no view, so
// callers must test the result.
ISelectInputView* ViewOf(const CInputPage& element) {
    return element.GetDocument() != nullptr ? element.GetDocument()->GetSelectInputView() : nullptr;
}

// The project's direct children that are measures, as the runs see them.
std::vector<CTiltak*> MeasuresOf(const CInputPage& measure) {
    // The list stays empty when the measure's parent is not a project.
    std::vector<CInputPage*> found;
    if (const auto* project = dynamic_cast<const CProject*>(measure.GetParent())) {
        project->GetMeasures(found);
    }
    std::vector<CTiltak*> measures;
    for (CInputPage* element : found) {
        if (auto* other = dynamic_cast<CTiltak*>(element)) {
            measures.push_back(other);
        }
    }
    return measures;
}

// An element without a parent is its own top.
CInputPage& TopOf(CInputPage& element) {
    CInputPage* top = &element;
    while (top->GetParent() != nullptr) {
        top = top->GetParent();
    }
    return *top;
}

} // namespace

const CRuntimeClass CTiltak::runtimeClass{"CTiltak", 1, &CInputPage::runtimeClass, &CreateObject<CTiltak>};

CTiltak::CTiltak() : CTiltak(nullptr, nullptr) {}

CTiltak::CTiltak(IElementDocument* document, CInputPage* parent)
    : CInputPage(document, parent, ElementType::Measure) {}

CTiltak::CTiltak(std::span<CTiltak* const> measures) : CInputPage(nullptr, nullptr, ElementType::Measure) {
    SetName(std::string(kCombinedMeasureName));
    // The field starts at 10000 kr, which would otherwise be counted in the sum; the maintenance
    // change already starts at 0.
    investment = 0.0f;
    float weightedLifespan = 0.0f;
    float summedLifespan = 0.0f;
    for (const CTiltak* measure : measures) {
        investment += measure->investment;
        maintenance += measure->maintenance;
        // Weighting by cost: 100000 kr over 20 years and 50000 kr over 5 years give 2250000 over
        // 150000, or 15 years.
        weightedLifespan += measure->lifespan * measure->investment;
        summedLifespan += measure->lifespan;
    }
    // Tested first, because the plain mean below would divide by zero for an empty list.
    if (measures.empty()) {
        lifespan = 0.0f;
    } else if (investment > 0.0f) {
        lifespan = weightedLifespan / investment;
    } else {
        lifespan = summedLifespan / static_cast<float>(measures.size());
    }
}

CTiltak& CTiltak::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CTiltak>(document, &parent), afterId);
}

CTiltak::~CTiltak() = default;

void CTiltak::SetStatus(int value) {
    if (value == kEvaluated || value == kAccepted) {
        status = value;
    }
}

void CTiltak::SetCosts(float newInvestment, float newMaintenance, float newLifespan) {
    investment = newInvestment;
    maintenance = newMaintenance;
    lifespan = newLifespan;
}

CInputPage* CTiltak::AddAffectedObject(CInputPage& target, const std::string& name) {
    CInputPage* copy = AddCopy(target, name);
    auto* connection = dynamic_cast<CZoneConnection*>(&target);
    // The work ends here for anything but a zone connection with a twin, and when no copy could be
    // made.
    if (copy == nullptr || connection == nullptr || connection->GetTwin() == nullptr) {
        return copy;
    }
    CZoneConnection& partner = *connection->GetTwin();
    const CInputPage* partnerZone = partner.GetParent();
    const std::string zoneName = partnerZone != nullptr ? partnerZone->GetNameText() : std::string();
    // A partner "Wall" in the zone "Office" gives "Wall(Office)"; without a parent the parentheses
    // stay empty.
    CInputPage* partnerCopy = AddCopy(partner, partner.GetNameText() + "(" + zoneName + ")");
    if (partnerCopy != nullptr) {
        // The casts are unchecked and rely on a zone connection's clone being a zone connection
        // too. If the partner could not be copied, the first copy is returned unpaired.
        static_cast<CZoneConnection*>(copy)->SetTwin(*static_cast<CZoneConnection*>(partnerCopy));
    }
    return copy;
}

// One copy per target: a second tick of the same element gives the copy it has.
CInputPage* CTiltak::AddCopy(CInputPage& target, const std::string& name) {
    if (CInputPage* held = FindAffectedObject(target)) {
        // The copy keeps the name it has; the new name is ignored.
        return held;
    }
    CInputPage* copy = target.Clone(this, 1, 0, 1);
    if (copy == nullptr) {
        return nullptr;
    }
    copy->SetName(name);
    // Linking comes before the view is told, so a copy that cannot be linked is removed without
    // ever having been shown.
    if (copy->LinkToModel(&target) == 0) {
        RemoveChild(copy);
        return nullptr;
    }
    if (ISelectInputView* view = ViewOf(*this)) {
        view->InsertElement(*copy, false);
    }
    MarkDocumentModified();
    return copy;
}

void CTiltak::RemoveAffectedObject(const CInputPage& target) {
    CInputPage* copy = FindAffectedObject(target);
    if (copy == nullptr) {
        return;
    }
    // The view must let go of the element first, since RemoveChild destroys the copy it refers to.
    if (ISelectInputView* view = ViewOf(*this)) {
        view->DeleteElement(*copy);
    }
    RemoveChild(copy);
    MarkDocumentModified();
}

CInputPage* CTiltak::FindAffectedObject(const CInputPage& target) const {
    for (const auto& copy : GetChildren()) {
        // Targets are compared by address. A copy whose link is unresolved has a null target and
        // so never matches.
        if (copy->GetMeasure() == &target) {
            return copy.get();
        }
    }
    return nullptr;
}

bool CTiltak::SharesAffectedObject(const CTiltak& other) const {
    return std::any_of(GetChildren().begin(), GetChildren().end(), [&other](const auto& copy) {
        return copy->GetMeasure() != nullptr && other.FindAffectedObject(*copy->GetMeasure()) != nullptr;
    });
}

bool CTiltak::SharesObjectWithAcceptedMeasure() {
    std::vector<CInputPage*> measures;
    // The search starts at the top of the tree and covers measures at any depth, whereas
    // IsCompatibleWithAcceptedMeasures asks the project for its direct children.
    TopOf(*this).CollectByType(ElementType::Measure, measures);
    return std::any_of(measures.begin(), measures.end(), [this](CInputPage* element) {
        const auto* other = dynamic_cast<const CTiltak*>(element);
        return other != nullptr && other != this && other->status == kAccepted &&
               SharesAffectedObject(*other);
    });
}

// The keys are compared as text: a copy without a target still carries the key it was read with.
// A copy with no key at all stands for nothing and meets nothing.
bool CTiltak::IsCompatibleWithAcceptedMeasures() {
    // This measure's own status is not looked at, so one still under evaluation can be tested
    // before it is accepted.
    for (CTiltak* other : MeasuresOf(*this)) {
        if (other == this || other->status != kAccepted) {
            continue;
        }
        for (const auto& theirs : other->GetChildren()) {
            const std::string& key = theirs->GetLinkKey();
            for (const auto& ours : GetChildren()) {
                if (!key.empty() && ours->GetLinkKey() == key) {
                    return false;
                }
            }
        }
    }
    return true;
}

void CTiltak::ApplyToModelObjects() {
    if (status != kAccepted) {
        return;
    }
    for (const auto& copy : GetChildren()) {
        // Copies without a resolved target are passed over, here and in RestoreModelObjects.
        if (CInputPage* target = copy->GetMeasure()) {
            target->ApplyMeasure(*copy);
        }
    }
}

void CTiltak::RestoreModelObjects() {
    // The status and the copies must be the same as when the values were applied. If the measure
    // stopped being accepted in between, this return would leave the targets with the copies'
    // values.
    if (status != kAccepted) {
        return;
    }
    for (const auto& copy : GetChildren()) {
        if (CInputPage* target = copy->GetMeasure()) {
            target->UndoMeasure();
        }
    }
}

// The summer, winter and year hooks do the same and use neither the run nor the flag; the targets
// get their own values back through RestoreModelObjects.
void CTiltak::InitSummerRun(IZoneRun&) {
    ApplyToModelObjects();
}

void CTiltak::InitWinterRun(IZoneRun&) {
    ApplyToModelObjects();
}

void CTiltak::InitYearRun(IZoneRun&, int) {
    ApplyToModelObjects();
}

int CTiltak::Validate(CErrorList& errors, int mode) {
    int reported = ReportIf(GetNameText().empty(), *this, errors, MeasureMessage::kNoName, 1);
    // The name is checked in every mode, but the copies of a measure under evaluation only before
    // a profitability run.
    if (mode != kProfitabilityCheck && status != kAccepted) {
        return reported;
    }
    for (const auto& copy : GetChildren()) {
        // The copy's Validate is called whatever was reported before, so one faulty copy does not
        // hide the messages of the next.
        reported |= copy->Validate(errors, mode) != 0 ? 1 : 0;
    }
    return reported;
}

void CTiltak::ResolveMeasureLink() {
    // The links must be resolved first, because pairing looks at the copies' targets.
    CInputPage::ResolveMeasureLink();
    PairConnectionCopies();
}

int CTiltak::ResolveMeasureLinkXml() {
    // This comes before the base class resolves the keys, so that a copy whose written key names
    // nothing already has its target by then.
    LinkCopiesOfReadTwins();
    const int resolved = CInputPage::ResolveMeasureLinkXml();
    PairConnectionCopies();
    return resolved;
}

// Project XML holds a pair of connections once; reading makes the second side anew, under a key
// of its own, so the key its copy was written with names nothing. That copy follows the copy of
// the first side: it stands for the twin of what the connection copy before it stands for.
void CTiltak::LinkCopiesOfReadTwins() {
    CInputPage& top = TopOf(*this);
    // Target of the last connection copy passed, or null when its key named nothing. Copies of
    // other kinds are skipped without clearing it.
    const CZoneConnection* previousTarget = nullptr;
    for (const auto& child : GetChildren()) {
        auto* copy = dynamic_cast<CZoneConnection*>(child.get());
        if (copy == nullptr) {
            continue;
        }
        CInputPage* found = copy->GetMeasureId().empty() ? nullptr : top.FindByKey(copy->GetMeasureId());
        CZoneConnection* twin = previousTarget != nullptr ? previousTarget->GetTwin() : nullptr;
        // LinkToModel stands last because it changes the copy: it runs only if the copy's own key
        // names nothing and the twin has no copy yet.
        if (found == nullptr && twin != nullptr && FindAffectedObject(*twin) == nullptr &&
            copy->LinkToModel(twin) != 0) {
            copy->GetLinkKey();
        }
        // A copy linked through the twin leaves null here, so of two unknown copies after a known
        // one, only the first can follow it.
        previousTarget = found != nullptr ? dynamic_cast<const CZoneConnection*>(found) : nullptr;
    }
}

void CTiltak::PairConnectionCopies() {
    for (const auto& child : GetChildren()) {
        auto* copy = dynamic_cast<CZoneConnection*>(child.get());
        const auto* target = copy != nullptr ? dynamic_cast<CZoneConnection*>(copy->GetMeasure()) : nullptr;
        if (target == nullptr || target->GetTwin() == nullptr) {
            continue;
        }
        auto* partnerCopy = dynamic_cast<CZoneConnection*>(FindAffectedObject(*target->GetTwin()));
        // The loop visits both copies of a pair, so each is given the other; the second test keeps
        // a copy from being paired with itself.
        if (partnerCopy != nullptr && partnerCopy != copy) {
            copy->SetTwin(*partnerCopy);
        }
    }
}

void CTiltak::RegisterXmlReaders(CElementXmlReaders& readers) {
    readers.Register(ElementType::Project, kElementTypes[ElementType::Measure].xmlTag, &ReadMeasure);
    // Ventilation below a measure is read by the zone's own reader, so its XML takes the same form
    // in both places.
    readers.Register(ElementType::Measure, kElementTypes[ElementType::Cav].xmlTag,
                     &CZone::ReadXmlVentilation);
}

void CTiltak::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::Measure, &MakeMeasure);
}
