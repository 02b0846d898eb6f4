// envelope/ItemChoice.cpp: the labels and XML texts of a choice between an item and the user's own value.
#include "envelope/ItemChoice.h"

#include "platform/Archive.h"
#include "reference/DatabaseItem.h"

namespace {

constexpr std::string_view kOwnValueLabel = "Egendefinert";

} // namespace

std::string ItemName(const CDatabaseItem* item) {
    return item != nullptr ? item->GetName() : std::string();
}

std::string ChoiceLabel(int own, const CDatabaseItem* item) {
    return own != 0 ? std::string(kOwnValueLabel) : ItemName(item);
}

std::string ChoiceXmlText(int own, const CDatabaseItem* item) {
    return OwnValueXmlOr(own, ItemName(item));
}

void TakeLegacyRecord(CArchive& ar, int& own, float& first, float& second) {
    ar.ReadString();
    float firstRead = 0;
    float secondRead = 0;
    ar >> firstRead >> secondRead;
    if (own == 0) {
        first = firstRead;
        second = secondRead;
    }
    own = 1;
}
