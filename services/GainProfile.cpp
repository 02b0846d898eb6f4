// services/GainProfile.cpp: a gain element's day profile added to its zone in a step.
#include "services/GainProfile.h"

#include "model/ElementDocument.h"
#include "model/Expert.h"
#include "model/Zone.h"

// The index is not checked: it must lie in 0 to kSlotsPerDay - 1, on non-operating days as well.
void CGainProfile::AddToZone(CZone& zone, int q) const {
    const auto i = static_cast<std::size_t>(q);
    const CGainSlot& slot = zone.GetStepValues().nonOperatingDay != 0 ? offDay : slots[i];
    CZoneStepTerms& terms = zone.GetStepTerms();
    terms.convectiveGains += slot.convective;
    terms.radiantGains += slot.radiant;
    CZoneStepArrays& arrays = zone.GetStepArrays();
    // Even on a non-operating day, whose one slot serves every quarter hour, the gain is booked at
    // index i.
    arrays.internalGain[i] += slot.convective + slot.radiant;
    CGainCategories& categories = arrays.gainCategory[i];
    // The categories split the same heat by kind; they are booked beside the internal gain, not on
    // top of it.
    for (std::size_t k = 0; k < slot.category.size(); ++k) {
        categories[k] += slot.category[k];
    }
}

float ConvectiveShareOf(const CInputPage& element, int index) {
    IElementDocument* document = element.GetDocument();
    return document != nullptr ? document->GetExpert().GetConvectiveShare(index)
                               : CExpert().GetConvectiveShare(index);
}
