// pages/ShownValues.cpp: the values of the items in force, as the pages show them.
#include "pages/ShownValues.h"

#include "envelope/ConstrPage.h"
#include "envelope/GroundInputs.h"
#include "envelope/Window.h"
#include "reference/AccLayer.h"
#include "reference/ConstShading.h"
#include "reference/Construction.h"
#include "reference/GroundCondition.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"

// Puts the values of the database items in force into copies of an element's records, so a page
// shows what applies while the element keeps its typed values. Each value is chosen by its own
// flag and item pointer: with flag 0, an item giving 0.18 and a typed 0.25, the result is 0.18;
// with flag 1 or no item it is 0.25.
CConstructionData ShownConstruction(CConstructionData record) {
    record.uValue = ShownValue(record.ownConstruction, record.construction, record.uValue, &CConstruction::GetUValue);
    record.heatCapacity = ShownValue(record.ownLayer, record.layer, record.heatCapacity, &CAccLayer::GetHeatCapacity);
    return record;
}

// Both values hang on the same flag and item, so they switch together.
CGroundInputs ShownGround(CGroundInputs ground) {
    ground.heatCapacity = ShownValue(ground.own, ground.item, ground.heatCapacity, &CGroundCondition::GetHeatCapacity);
    ground.conductivity = ShownValue(ground.own, ground.item, ground.conductivity, &CGroundCondition::GetConductivity);
    return ground;
}

CWindowInputs ShownWindowInputs(const CWindow& window) {
    CWindowInputs inputs = window.GetInputs();
    // Refers into the local copy, so the assignments below do not reach the window.
    CWindowGlazing& g = inputs.glazing;
    g.uValuePane = ShownValue(g.ownWindowType, g.windowType, g.uValuePane, &CWindowType::GetUValue);
    g.uValueFrame = ShownValue(g.ownFrame, g.frame, g.uValueFrame, &CWindowFrame::GetUValue);
    g.thermalBridgeFrame = ShownValue(g.ownFrame, g.frame, g.thermalBridgeFrame, &CWindowFrame::GetEdgePsi);
    CWindowShading& s = inputs.shading;
    // The factor methods take an argument, which a bare member pointer could not supply, hence the
    // lambdas.
    s.constFactor = ShownValue(s.ownConstShading, s.constShading, s.constFactor,
                               [](const CConstShading& item) { return item.GetSolarFactor(0); });
    s.activeFactor = ShownValue(s.ownVarShading, s.varShading, s.activeFactor,
                                [](const CVarShading& item) { return item.GetSolarFactorActive(0); });
    s.inactiveFactor = ShownValue(s.ownVarShading, s.varShading, s.inactiveFactor,
                                  [](const CVarShading& item) { return item.GetSolarFactorInactive(0); });
    return inputs;
}
