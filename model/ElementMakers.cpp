// model/ElementMakers.cpp: registering and calling the element makers.
#include "model/ElementMakers.h"

#include "model/InputPage.h"

#include <string>
#include <utility>

void NameByTypeTitle(CInputPage& element) {
    element.SetName(std::string(element.GetTypeTitle()));
}

void CElementMakers::Register(int type, CElementMaker maker) {
    makers.insert_or_assign(type, std::move(maker));
}

CInputPage* CElementMakers::Make(int type, CInputPage& parent) const {
    const auto found = makers.find(type);
    // Null means only that `type` has no maker, as a maker answers with a reference.
    return found == makers.end() ? nullptr : &found->second(parent);
}

CInputPage* CElementMakers::MakeTitled(int type, CInputPage& parent) const {
    CInputPage* made = Make(type, parent);
    if (made != nullptr) {
        // Follows the maker, so the title replaces a name the maker may have given; a null result
        // is passed on unnamed.
        NameByTypeTitle(*made);
    }
    return made;
}
