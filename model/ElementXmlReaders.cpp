// model/ElementXmlReaders.cpp: registering and finding the element readers of project XML.
#include "model/ElementXmlReaders.h"

#include "model/InputPage.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Numbers.h"
#include "platform/Object.h"

#include <algorithm>

// The key is the parent's type together with the tag, so one tag can have a different reader under
// each kind of parent.
void CElementXmlReaders::Register(int parentType, std::string_view tag, CElementXmlReader reader) {
    readers.insert_or_assign({parentType, std::string(tag)}, std::move(reader));
}

const CElementXmlReader* CElementXmlReaders::Find(int parentType, std::string_view tag) const {
    const auto found = readers.find({parentType, std::string(tag)});
    return found == readers.end() ? nullptr : &found->second;
}

namespace {

// Charges the children that `parent` gained past `before` to the context's memory budget: false,
// with the message shown, when they do not fit.
bool ChargeNewChildren(const CInputPage& parent, std::size_t before, CXmlReadContext& context) {
    const auto& children = parent.GetChildren();
    for (std::size_t i = before; i < children.size(); ++i) {
        // Counts the object size of the child's actual class, and here only for the direct
        // children of `parent`.
        const std::size_t size = children[i]->GetRuntimeClass()->GetObjectSize();
        // Compares with what is left rather than adding to the sum, which could overflow; the min
        // keeps the unsigned difference from wrapping once the budget is exceeded. With a budget
        // of 100 and 90 used, 10 is left: a child of 10 fits, one of 11 does not.
        if (size > context.memoryBudget - std::min(context.memoryUsed, context.memoryBudget)) {
            context.ShowMessage(std::string(kXmlTooLargeText));
            return false;
        }
        context.memoryUsed += size;
    }
    return true;
}

// The notes of the items the new children's readers did not find join their comments.
void NoteNewChildren(const CInputPage& parent, std::size_t before, CXmlReadContext& context) {
    const auto& children = parent.GetChildren();
    for (std::size_t i = before; i < children.size(); ++i) {
        context.itemNotes.WriteTo(*children[i]);
    }
}

} // namespace

int ReadXmlChild(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    const std::string tag = GetXmlElementName(element);
    if (const CElementXmlReader* reader = context.readers.Find(parent.GetType(), tag)) {
        // Relies on readers appending: with 3 children before and 4 after, only the child at index
        // 3 is noted and charged.
        const std::size_t before = parent.GetChildren().size();
        const int read = (*reader)(parent, element, context);
        // Comes before the result is looked at, so children left by a failed read get their notes
        // too.
        NoteNewChildren(parent, before, context);
        // A failed read is not charged, so it brings no message about the budget; a reader's
        // nonzero answer is passed on unchanged.
        return read != 0 && ChargeNewChildren(parent, before, context) ? read : 0;
    }
    context.ShowMessage(FormatString("Feil ved lesing av xml-fil: Ukjent tag ('%s')", tag.c_str()));
    return 0;
}

namespace {

// The classes that the tags of project XML make, by their stored names.
constexpr std::pair<std::string_view, std::string_view> kTagClasses[] = {
    {"zone", "CZone"},
    {"facade", "CWall"},
    {"roof", "CRoof"},
    {"floor", "CFloor"},
    {"cellar", "CCellar"},
    {"partition", "CPartition"},
    {"zone_connection", "CZoneConnection"},
    {"window", "CWindow"},
    {"door", "CDoor"},
    {"ventilation", "CCAV"},
    {"ventilation", "CVAV"},
    {"window_airing", "CWindowAiring"},
    {"internal_gain", "CIntGain"},
    {"internal_gain", "CPersons"},
    {"heating", "CHeating"},
    {"cooling", "CCooling"},
    {"energy_supply", "CEnergy"},
    {"solarpanel", "CSolarPanel"},
    {"summersim", "CSummerSim"},
    {"wintersim", "CWinterSim"},
    {"yearsim", "CYearSimulation"},
    {"evalsim", "CEvaluationSim"},
    {"energymark", "CEnergyMark"},
    {"passivsim", "CPassivSim"},
    {"measure", "CTiltak"},
    {"profitsim", "CLonnsomSim"},
};

} // namespace

// Prices an element by its tag alone. Where two classes share a tag, as with "ventilation", the
// smaller size counts: 900 and 1000 give 900. A class the registry does not know counts as 0, and
// so does its tag.
XmlElementBudget ProjectXmlElementBudget(const CClassRegistry& classes, std::size_t memoryBudget) {
    std::map<std::string, std::size_t, std::less<>> costs;
    for (const auto& [tag, className] : kTagClasses) {
        const CRuntimeClass* made = classes.Find(className);
        const std::size_t size = made != nullptr ? made->GetObjectSize() : 0;
        // emplace leaves an existing entry alone and answers with it, so the next line can lower
        // it.
        const auto known = costs.emplace(tag, size).first;
        known->second = std::min(known->second, size);
    }
    // The function owns the table, as it is called after this one has returned; a tag outside the
    // table costs 0.
    return {[costs = std::move(costs)](const XmlElem& element) {
                const auto found = costs.find(GetXmlElementName(element));
                return found != costs.end() ? found->second : std::size_t{0};
            },
            memoryBudget};
}
