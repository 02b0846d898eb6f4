// reference/DatabaseLists.cpp: the fixed description of the twenty lists and the table to them.
#include "reference/DatabaseLists.h"

#include "reference/AccLayer.h"
#include "reference/ConstShading.h"
#include "reference/Construction.h"
#include "reference/DoorType.h"
#include "reference/EdgeInsulation.h"
#include "reference/GroundCondition.h"
#include "reference/OperatingScheme.h"
#include "reference/Person.h"
#include "reference/ThermalCapInterior.h"
#include "reference/UnheatedZone.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"

namespace {

// Ties each list number to a caption, an item class and a way to make a default item, and
// translates construction and layer types to list numbers. The free functions read one constant
// table by list number, while CDatabaseLists applies the same numbers to whichever set of lists it
// currently points at. Type lookups give -1 for an unknown type, which the list lookups turn into
// null, whereas the caption, class and default lookups throw on a bad number.
template <class T, auto... arguments> std::unique_ptr<CDatabaseItem> Make() {
    return std::make_unique<T>(arguments...);
}

struct CListKind {
    std::string_view caption;
    const CRuntimeClass* itemClass;
    std::unique_ptr<CDatabaseItem> (*makeDefault)();
};

// A row's position is its list index, so rows cannot be reordered alone. The type given to Make
// has to agree with kTypeListIndices: construction type 4 stands in row 7, and kTypeListIndices[4]
// is 7. Types 3 and 6 share row 9, whose default is of type 6.
constexpr std::array<CListKind, kDatabaseListCount> kListKinds{{
    {"varmekapasitet møbler/interiør", &CThermalCapInterior::runtimeClass, &Make<CThermalCapInterior>},
    {"akkumulerende sjikt vegg", &CAccLayer::runtimeClass, &Make<CAccLayer, 0>},
    {"akkumulerende lag himling", &CAccLayer::runtimeClass, &Make<CAccLayer, 1>},
    {"akkumulerende sjikt gulv", &CAccLayer::runtimeClass, &Make<CAccLayer, 2>},
    {"fasade konstruksjon", &CConstruction::runtimeClass, &Make<CConstruction, 0>},
    {"kjellerveggkonstruksjon", &CConstruction::runtimeClass, &Make<CConstruction, 1>},
    {"skilleveggkonstruksjon", &CConstruction::runtimeClass, &Make<CConstruction, 2>},
    {"takkonstruksjon", &CConstruction::runtimeClass, &Make<CConstruction, 4>},
    {"konstruksjon gulv på grunn", &CConstruction::runtimeClass, &Make<CConstruction, 5>},
    {"gulvkonstruksjon (etasjeskiller)", &CConstruction::runtimeClass, &Make<CConstruction, 6>},
    {"dørtype", &CDoorType::runtimeClass, &Make<CDoorType>},
    {"vindusrute/solskjerming", &CWindowType::runtimeClass, &Make<CWindowType>},
    {"karme/ramme vindu", &CWindowFrame::runtimeClass, &Make<CWindowFrame>},
    {"Konstant (fast) solskjerming", &CConstShading::runtimeClass, &Make<CConstShading>},
    {"Variabel (regulerbar) solskjerming", &CVarShading::runtimeClass, &Make<CVarShading>},
    {"aktivitetsnivå (person)", &CPerson::runtimeClass, &Make<CPerson>},
    {"kantisolasjon", &CEdgeInsulation::runtimeClass, &Make<CEdgeInsulation>},
    {"grunnforhold", &CGroundCondition::runtimeClass, &Make<CGroundCondition>},
    {"driftsdager", &COperatingScheme::runtimeClass, &Make<COperatingScheme>},
    {"Uoppvarmet sone", &CUnheatedZone::runtimeClass, &Make<CUnheatedZone>},
}};

// A negative index becomes a huge size_t, so at() throws std::out_of_range for it just as for 20.
const CListKind& Kind(int listIndex) {
    return kListKinds.at(static_cast<std::size_t>(listIndex));
}

} // namespace

int ConstructionTypeList(int constructionType) {
    if (constructionType < 0 || constructionType >= kConstructionTypeCount) {
        return -1;
    }
    return kTypeListIndices[static_cast<std::size_t>(constructionType)];
}

// Layer types follow the seven construction types in the shared table: type 2 reads entry 7 + 2 =
// 9, which is list 3. Type 3 would read past the end, hence the range check.
int LayerTypeList(int layerType) {
    if (layerType < 0 || layerType >= kLayerTypeCount) {
        return -1;
    }
    return kTypeListIndices[static_cast<std::size_t>(kConstructionTypeCount + layerType)];
}

std::string_view GetListCaption(int listIndex) {
    return Kind(listIndex).caption;
}

const CRuntimeClass& GetListClass(int listIndex) {
    return *Kind(listIndex).itemClass;
}

std::unique_ptr<CDatabaseItem> MakeDefaultItem(int listIndex) {
    return Kind(listIndex).makeDefault();
}

// The range test must come first, because GetListClass throws on a bad index. The class must match
// exactly, and it is not enough alone: several lists share CAccLayer or CConstruction, so the
// item's own list index decides between them.
bool BelongsToList(const CDatabaseItem& item, int listIndex) {
    return listIndex >= 0 && listIndex < kDatabaseListCount &&
           item.GetRuntimeClass() == &GetListClass(listIndex) && item.GetListIndex() == listIndex;
}

// The result points into the lists set by the last PointAt, so look it up again after a switch
// rather than keeping it.
DatabaseItemList* CDatabaseLists::GetList(int listIndex) const {
    if (!lists || listIndex < 0 || listIndex >= kDatabaseListCount) {
        return nullptr;
    }
    return &(*lists)[static_cast<std::size_t>(listIndex)];
}

DatabaseItemList* CDatabaseLists::GetConstructionList(int constructionType) const {
    return GetList(ConstructionTypeList(constructionType));
}

DatabaseItemList* CDatabaseLists::GetLayerList(int layerType) const {
    return GetList(LayerTypeList(layerType));
}
