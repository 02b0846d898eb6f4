// model/ElementMakers.cpp: registering and calling the element makers.
#include "model/ElementMakers.h"

#include "model/InputPage.h"

#include <utility>

void CElementMakers::Register(int type, CElementMaker maker) {
    makers.insert_or_assign(type, std::move(maker));
}

CInputPage* CElementMakers::Make(int type, CInputPage& parent) const {
    const auto found = makers.find(type);
    return found == makers.end() ? nullptr : &found->second(parent);
}
