// reference/AccLayer.cpp: defaults, list and stored values of the heat-storing layer.
#include "reference/AccLayer.h"

#include "reference/DatabaseLists.h"

// Gives the layer its start name, derives its database list from the layer type, and stores its
// two values behind the base item's part.
const CRuntimeClass CAccLayer::runtimeClass{"CAccLayer", 1, &CDatabaseItem::runtimeClass,
                                            &CreateObject<CAccLayer>};

CAccLayer::CAccLayer(std::int32_t layerType) : layerType(layerType) {
    SetName("Standard akkumulerende sjikt");
}

int CAccLayer::GetListIndex() const {
    return LayerTypeList(layerType);
}

void CAccLayer::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    SerializeValues(ar, heatCapacity, layerType);
    // Comes last, because GetListIndex works from the layer type just read.
    RequireListOnLoad(ar, *this);
}
