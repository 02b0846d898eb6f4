// The measure's economics: net present value, profitability ratio, payback time and internal rate of
// return, against values worked out by hand.
#include "evaluation/Tiltak.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// The cases fill these fields by position, so the order of the members must match the rows of the
// table. Several neighbours are plain floats, and a swap would compile silently.
struct CCase {
    const char* name;
    float investment;  // [kr]
    float maintenance; // [kr/year]
    float saving;      // [kr/year]
    float rate;        // [%]
    float netPresentValue;
    float ratio;
    float payback;      // [years]
    float internalRate; // [%]
};

// Investment 10 000 kr over 15 years unless the case says otherwise.
constexpr CCase kCases[] = {
    {"1000 kr at 4 %", 10000.0f, 0.0f, 1000.0f, 4.0f, 1118.38f, 1.11184f, 13.0237f, 5.546875f},
    {"maintenance counts against the saving", 10000.0f, 200.0f, 1200.0f, 4.0f, 1118.38f, 1.11184f, 13.0237f,
     5.546875f},
    {"rate 0", 10000.0f, 0.0f, 1000.0f, 0.0f, 5000.0f, 1.5f, 10.0f, 5.546875f},
    {"rate within 0.1 per mille of 0", 10000.0f, 0.0f, 1000.0f, 0.09f, 5000.0f, 1.5f, 10.0f, 5.546875f},
    {"maintenance at rate 0", 10000.0f, 200.0f, 1200.0f, 0.0f, 5000.0f, 1.5f, 10.0f, 5.546875f},
    {"maintenance just above rate 0", 10000.0f, 200.0f, 1200.0f, 0.09f, 5000.0f, 1.5f, 10.0f, 5.546875f},
    {"maintenance just below rate 0", 10000.0f, 200.0f, 1200.0f, -0.09f, 5000.0f, 1.5f, 10.0f, 5.546875f},
    {"saving below the interest", 10000.0f, 0.0f, 400.0f, 4.0f, -5552.65f, 0.444735f, 1000.0f, -5.859375f},
    {"no saving", 10000.0f, 0.0f, 0.0f, 4.0f, -10000.0f, 0.0f, 1000.0f, -50.0f},
    {"saving beyond every rate", 10000.0f, 0.0f, 100000.0f, 4.0f, 1101838.0f, 111.1838f, 0.1022f, 100.0f},
    {"investment below 1 kr", 0.5f, 0.0f, 1000.0f, 4.0f, 11117.88f, 11117.88f, 0.0005f, 100.0f},
};

TEST(TiltakEconomics, CasesWorkedOutByHand) {
    for (const CCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CTiltak measure;
        measure.SetCosts(c.investment, c.maintenance, 15.0f);
        const float npv = measure.NetPresentValue(c.saving, c.rate);
        // The tolerance grows with the amount: about 0.06 kr at 5000 and 11 kr at 1101838. It
        // still separates rate 0.09 from rate 0, as discounting at 0.09 % would lower 5000 by
        // roughly 100 kr.
        EXPECT_NEAR(npv, c.netPresentValue, std::abs(c.netPresentValue) * 1e-5f + 0.01f);
        EXPECT_NEAR(measure.ProfitabilityRatio(c.saving, c.rate), c.ratio, std::abs(c.ratio) * 1e-5f + 1e-4f);
        // 1000 years stands for a measure that never pays back: at 4 % the interest on 10 000 kr
        // is 400 kr a year, so a saving of 400 kr repays nothing.
        EXPECT_NEAR(measure.PaybackYears(c.saving, c.rate), c.payback, 1e-3f);
        // Compared exactly, so a change to the search's steps or bounds shows up here. The true
        // rate for 1000 kr a year is near 5.56 %, while the method's answer is 5.546875. Without a
        // saving it ends at -50, with a huge one at 100.
        EXPECT_EQ(measure.InternalRateOfReturn(c.saving), c.internalRate);
    }
}

TEST(TiltakEconomics, TheRatioOfAnInvestmentBelow1KrIsTheNetPresentValue) {
    CTiltak measure;
    measure.SetCosts(0.5f, 0.0f, 15.0f);
    // Dividing by the 0.5 kr investment would give a ratio of about 22 237 instead of the 11
    // 117.88 expected here.
    EXPECT_EQ(measure.ProfitabilityRatio(1000.0f, 4.0f), measure.NetPresentValue(1000.0f, 4.0f));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
