// simulation/DesignDaySimPageExchange.cpp: what both design-day runs give their pages and take back.
#include "model/Project.h"
#include "pages/DesignDaySimPage.h"
#include "simulation/DesignDaySim.h"

// Carries the run's settings to the page and back again, on top of what FillSimPage and
// TakeFromSimPage exchange. The two methods mirror each other field by field, so a new setting
// needs a line in both. The way back also tells the caller whether a value differed.
void CDesignDaySim::FillDesignDayPage(CDesignDaySimPage& page) const {
    FillSimPage(page);
    page.dayKind = dayType;
    page.noPowerLimit = noPowerLimit;
    page.climateSource = climateType;
    page.transmissivity = transmissivity;
    page.waterContent = waterContent;
    page.outdoorCO2 = outdoorCO2;
    page.groundReflectance = groundReflection;
    page.windSpeed = windSpeed;
    page.clothing = clothing;
    page.activity = metabolism;
    page.dayOfYear = dayOfYear;
    page.numberOfDays = numberOfDays;
    page.maxTemperatureTime = maxTemperatureTime;
    // Emptied before the project is asked, so a page without a project shows no zones left from an
    // earlier filling.
    page.zones.clear();
    if (const CProject* project = GetProject()) {
        project->GetZones(page.zones);
    }
}

bool CDesignDaySim::TakeFromDesignDayPage(const CDesignDaySimPage& page) {
    bool changed = TakeFromSimPage(page);
    // The |= form evaluates each call even after a change has been found; a short-circuiting ||
    // would leave the later fields untaken.
    changed |= TakeChanged(dayType, page.dayKind);
    changed |= TakeChanged(noPowerLimit, page.noPowerLimit);
    changed |= TakeChanged(climateType, page.climateSource);
    changed |= TakeChanged(transmissivity, page.transmissivity);
    changed |= TakeChanged(waterContent, page.waterContent);
    changed |= TakeChanged(outdoorCO2, page.outdoorCO2);
    changed |= TakeChanged(groundReflection, page.groundReflectance);
    changed |= TakeChanged(windSpeed, page.windSpeed);
    changed |= TakeChanged(clothing, page.clothing);
    changed |= TakeChanged(metabolism, page.activity);
    changed |= TakeChanged(dayOfYear, page.dayOfYear);
    changed |= TakeChanged(numberOfDays, page.numberOfDays);
    changed |= TakeChanged(maxTemperatureTime, page.maxTemperatureTime);
    return changed;
}
