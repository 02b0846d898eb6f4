// simulation/DesignDaySim.cpp: the design-day runs' common settings and the answers their elements ask.
#include "simulation/DesignDaySim.h"

#include "xml/XmlElem.h"

constinit const CRuntimeClass CDesignDaySim::runtimeClass{"CDesignDaySim", 1, &CSimPage::runtimeClass,
                                                          nullptr};

CDesignDaySim::CDesignDaySim(IElementDocument* document, CInputPage* parent, int type, int flagCount,
                             int startMonth)
    : CSimPage(document, parent, type, flagCount) {
    month = startMonth;
}

// A date is only needed for the archive's time form; the year and day never matter.
void CDesignDaySim::SetMaxTemperatureTime(int hour, int minute) {
    maxTemperatureTime = CTime::FromLocal(2000, 1, 1, hour, minute, 0);
}

float CDesignDaySim::GetMaxTemperatureHour() const {
    const CTimeFields fields = maxTemperatureTime.GetLocal();
    return static_cast<float>(fields.hour) + static_cast<float>(fields.minute) / 60.0f;
}

int CDesignDaySim::Validate(CErrorList&, int) {
    return 0;
}

std::unique_ptr<XmlElem> CDesignDaySim::WriteXmlV7() {
    return nullptr;
}
