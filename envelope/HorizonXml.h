// envelope/HorizonXml.h: horizon sector angles as attributes of project XML, for walls and roofs.
#pragma once

#include "model/XmlFields.h"

#include <array>
#include <cstddef>
#include <string_view>

// One attribute "%.0f" per sector angle [degrees], in the order of `names`.
template <std::size_t N>
void WriteXmlSectors(XmlElem& element, const std::array<std::string_view, N>& names,
                     const std::array<float, N>& angles) {
    for (std::size_t k = 0; k < N; ++k) {
        WriteXmlFloat(element, names[k], angles[k], "%.0f");
    }
}

// The angles of the attributes `names`, each 0 … 90°; an absent attribute reads as a clear sector.
// 0 after a bad value (the message shown), else 1.
template <std::size_t N>
int ReadXmlSectors(const CXmlReadContext& context, const XmlElem& element,
                   const std::array<std::string_view, N>& names, std::array<float, N>& angles) {
    constexpr float kMaxHorizon = 90.0f; // [degrees]
    angles = {};
    for (std::size_t k = 0; k < N; ++k) {
        if (ReadXmlFloat(context, element, names[k], angles[k], 0.0f, kMaxHorizon, XmlUnit::None) ==
            kXmlBadValue) {
            return 0;
        }
    }
    return 1;
}
