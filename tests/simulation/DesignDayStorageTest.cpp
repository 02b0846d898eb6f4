// The design days in project XML, in the project document with the older layouts, in clipboard
// text, and what they make safe of values from outside.
#include "DesignDayTestSupport.h"

#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Archive.h"
#include "simulation/OlderRunRecords.h"
#include "xml/XmlElem.h"

#include <functional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace design_test;
using Bytes = std::vector<std::uint8_t>;

// Gathers the message boxes logged in this fixture so far. The log grows, so a test that expects
// an exact number of messages needs a fixture of its own.
std::vector<std::string> Shown(CRunFixture& f) {
    std::vector<std::string> texts;
    for (const CShownMessage& shown : f.test.MessageBox().GetLog()) {
        texts.push_back(shown.text);
    }
    return texts;
}

// Passes on ReadXml's answer, 1 for an element that was accepted and 0 for one that was refused.
template <class T> int ReadInto(CRunFixture& f, T& run, const XmlElem& element) {
    const CXmlReadContext context(f.test.Context());
    return run.ReadXml(element, context);
}

// Attributes are given as text, just as a file has them, so a test can also write values that no
// number or date writer would produce, such as "3½".
std::unique_ptr<XmlElem> Element(std::string_view tag,
                                 std::initializer_list<std::pair<const char*, const char*>> attributes) {
    auto element = std::make_unique<XmlElem>(std::string(tag));
    for (const auto& [name, value] : attributes) {
        WriteXmlString(*element, name, value);
    }
    return element;
}

// A stored run: the base part and flags, then `rest` as the layout has it.
Bytes Record(int flagCount, const std::function<void(CArchive&)>& rest) {
    CArchive ar;
    // A plain page writes the base part, so these records follow the current base layout and are
    // old only in what `rest` adds. The flag count must suit the class that loads the record: 13
    // for winter, 11 for summer.
    CInputPage base;
    base.Serialize(ar);
    std::vector<std::uint8_t> flags(static_cast<std::size_t>(flagCount), 1);
    SerializeByteArray(ar, flags);
    ar << std::string("ut.tvo");
    rest(ar);
    return ar.GetBytes();
}

// Serialize both reads and writes. An archive built from bytes makes it read, while the empty one
// in Store makes it write.
template <class T> void Load(T& run, const Bytes& bytes) {
    CClassRegistry registry;
    CArchive ar(bytes, registry);
    run.Serialize(ar);
}

template <class T> Bytes Store(T& run) {
    CArchive ar;
    run.Serialize(ar);
    return ar.GetBytes();
}

// The values differ from a new run's, for example day number 41 instead of 16 or 201, so a setting
// lost on the way shows up as a difference. Flag 1 is switched off for the same reason, as new
// runs have their flags set.
void SetOwnClimate(CDesignDaySim& run) {
    run.SetDayOfYear(40);
    run.SetNumberOfDays(7);
    run.SetDayType(1);
    run.SetClimateType(1);
    run.SetTransmissivity(0.8f);
    run.SetWaterContent(1.5f);
    run.SetOutdoorCO2(420.0f);
    run.SetGroundReflection(0.3f);
    run.SetWindSpeed(4.5f);
    run.SetClothing(0.7f);
    run.SetMetabolism(1.4f);
    run.SetNoPowerLimit(1);
    run.SetMaxTemperatureTime(14, 45);
    run.SetResultFlag(1, 0);
}

// Both runs with every setting changed; the copies must show the same texts and values.
void ExpectSameSettings(CDesignDaySim& expected, CDesignDaySim& actual) {
    // The table covers the settings it shows, at the precision of its texts. The getters below add
    // what the texts may round away or not tell apart. The tolerance of 0.01 is there because the
    // same comparison serves the clipboard text, which keeps fewer decimals.
    EXPECT_EQ(TableTexts(*actual.BuildSettingsTable()), TableTexts(*expected.BuildSettingsTable()));
    EXPECT_EQ(actual.GetResultFlags(), expected.GetResultFlags());
    EXPECT_EQ(actual.GetDesignDayNumber(), expected.GetDesignDayNumber());
    EXPECT_EQ(actual.GetNumberOfDays(), expected.GetNumberOfDays());
    EXPECT_NEAR(actual.GetOwnMinTemp(), expected.GetOwnMinTemp(), 0.01f);
    EXPECT_NEAR(actual.GetOwnMaxTemp(), expected.GetOwnMaxTemp(), 0.01f);
    EXPECT_NEAR(actual.GetWaterExtAir(), expected.GetWaterExtAir(), 0.01f);
    EXPECT_EQ(actual.GetMaxTemperatureHour(), expected.GetMaxTemperatureHour());
}

TEST(DesignDayStorageTest, MissingAttributesReadAsTheirDefaults) {
    CRunFixture f;
    CWinterSim& winter = CWinterSim::Create(&f.document, f.project);
    EXPECT_EQ(ReadInto(f, winter, *Element("wintersim", {{"name", "V"}})), 1);
    EXPECT_EQ(winter.GetDayType(), 1) << "no day type is a holiday";
    EXPECT_EQ(winter.GetClimateType(), 0);
    // A missing flag attribute reads as 0, although a new run has its flags set. The run's
    // previous flags are therefore replaced, not kept, whereas a missing date leaves day 16 alone.
    EXPECT_EQ(winter.GetResultFlags(), std::vector<std::uint8_t>(13, 0));
    EXPECT_EQ(winter.GetDesignDayNumber(), 16);

    CSummerSim& summer = CSummerSim::Create(&f.document, f.project);
    EXPECT_EQ(ReadInto(f, summer, *Element("summersim", {})), 1);
    // This differs from a new run, which starts with N50. Reading an element without the attribute
    // therefore changes the design set.
    EXPECT_EQ(summer.GetDimTempType(), 1) << "no design set is N20";
    EXPECT_EQ(summer.GetResultFlags(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    // The same run is read a second time, so the value must go from 1 back to 0.
    EXPECT_EQ(ReadInto(f, summer, *Element("summersim", {{"dim_temp_type", "n50"}})), 1);
    EXPECT_EQ(summer.GetDimTempType(), 0);
    EXPECT_TRUE(Shown(f).empty());
}

TEST(DesignDayStorageTest, RefusedValuesStopTheReading) {
    struct Case {
        const char* name;
        const char* value;
        const char* message; // the start of the message shown
    };
    // The cases cover a count above the limit of 30, a decimal number, a number followed by
    // another character, a CO2 value that is too low, a date that does not exist and a text that
    // is no date. In XML such values are refused, while the archive and the clipboard hold them in
    // range.
    const Case cases[] = {
        {"sim_days", "31", "Feil ved lesing av xml-fil"},
        {"sim_days", "2,5",
         "Feil ved lesing av xml-fil: Verdien '2,5' for variabelen 'sim_days' (wintersim) er ikke ett "
         "heltall"},
        {"sim_days", "3½",
         "Feil ved lesing av xml-fil: Verdien '3½' for variabelen 'sim_days' (wintersim) er ikke ett "
         "heltall"},
        {"co2", "50", "Feil ved lesing av xml-fil"},
        {"sim_date", "31.02",
         "Feil ved lesing av xml-fil: Ugyldig dato i variabelen 'sim_date' (wintersim); bruk "
         "formatet dd.mm"},
        {"sim_date", "midtvinters", "Feil ved lesing av xml-fil: Ugyldig dato"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string("=") + c.value);
        // A fresh fixture for each case keeps the message log down to that case's own message.
        CRunFixture f;
        CWinterSim& run = CWinterSim::Create(&f.document, f.project);
        EXPECT_EQ(ReadInto(f, run, *Element("wintersim", {{"day_type", "driftsdag"}, {c.name, c.value}})), 0);
        // Exactly one message means that reading stopped at the refused value and reported it
        // once.
        ASSERT_EQ(Shown(f).size(), 1u);
        // rfind with position 0 can match at the start alone, so this tests for a prefix and lets
        // the message continue with details the case does not list.
        EXPECT_EQ(Shown(f)[0].rfind(c.message, 0), 0u) << Shown(f)[0];
        EXPECT_EQ(run.GetDesignDayNumber(), 16) << "a refused date leaves the day";
    }
}

// What the run pages accept reads back.
TEST(DesignDayStorageTest, ValuesThePagesAcceptAreRead) {
    CRunFixture f;
    CWinterSim& winter = CWinterSim::Create(&f.document, f.project);
    EXPECT_EQ(ReadInto(f, winter,
                       *Element("wintersim", {{"mean_ext_temp", "-80"},
                                              {"wind", "25"},
                                              {"metabolism", "20"},
                                              {"int_gain", "500"},
                                              {"max_ext_temp_time", "13.99"}})),
              1);
    // The element gives a mean of -80 and no amplitude, so the default of 2.5 still applies and
    // the minimum becomes -82.5.
    EXPECT_EQ(winter.GetOwnMinTemp(), -80.0f - 2.5f);
    EXPECT_EQ(winter.GetWind(), 25.0f);
    EXPECT_EQ(winter.GetMetabolism(), 20.0f);
    // Giving int_gain a value is enough to switch the constant gains on.
    EXPECT_EQ(winter.UsesConstantInternalGains(), 1);
    EXPECT_EQ(winter.GetConstantInternalGain(), 500.0f);
    // The attribute holds decimal hours: 0.99 × 60 = 59.4 minutes, which must give 13:59 and not
    // move on to 14:00.
    const CTimeFields time = winter.GetMaxTemperatureTime().GetLocal();
    EXPECT_EQ(time.hour, 13);
    EXPECT_EQ(time.minute, 59);
    CSummerSim& summer = CSummerSim::Create(&f.document, f.project);
    // Equal extremes are accepted and give a flat temperature curve.
    EXPECT_EQ(ReadInto(f, summer, *Element("summersim", {{"min_ext_temp", "-80"}, {"max_ext_temp", "-80"}})),
              1);
    EXPECT_EQ(summer.GetOwnMinTemp(), -80.0f);
    EXPECT_TRUE(Shown(f).empty());
}

TEST(DesignDayStorageTest, ProjectXmlReadsBackWhatItWrote) {
    CRunFixture f;
    CWinterSim& winter = CWinterSim::Create(&f.document, f.project);
    SetOwnClimate(winter);
    winter.SetMeanTemperature(-12.5f);
    winter.SetAmplitude(3.0f);
    winter.SetConstantGains(1, 5.5f);
    winter.SetNoSun(1);
    CWinterSim& winterCopy = CWinterSim::Create(&f.document, f.project);
    EXPECT_EQ(ReadInto(f, winterCopy, *winter.WriteXml()), 1);
    ExpectSameSettings(winter, winterCopy);

    CSummerSim& summer = CSummerSim::Create(&f.document, f.project);
    SetOwnClimate(summer);
    summer.SetTemperatures(14.0f, 29.5f);
    // Set 0 has to be written out, because an element without the attribute reads as 1.
    summer.SetDesignSet(0);
    summer.SetResultFlag(10, 0);
    const std::unique_ptr<XmlElem> written = summer.WriteXml();
    // These two options belong to the winter run, so a summer element must not carry them.
    for (const auto& attribute : written->GetAttributes()) {
        EXPECT_NE(attribute->GetName(), "no_sun");
        EXPECT_NE(attribute->GetName(), "int_gain");
    }
    CSummerSim& summerCopy = CSummerSim::Create(&f.document, f.project);
    EXPECT_EQ(ReadInto(f, summerCopy, *written), 1);
    // The flag was switched off before writing but has no place in the XML, so it comes back as 1.
    // It is cleared by hand below so that the comparison can test the remaining settings.
    EXPECT_EQ(summerCopy.GetResultFlags()[10], 1) << "flag 10 has no attribute";
    summerCopy.SetResultFlag(10, 0);
    ExpectSameSettings(summer, summerCopy);
}

TEST(DesignDayStorageTest, TheDocumentKeepsEverySetting) {
    CRunFixture f;
    CWinterSim winter;
    SetOwnClimate(winter);
    winter.SetConstantGains(1, 5.5f);
    CWinterSim winterCopy;
    Load(winterCopy, Store(winter));
    ExpectSameSettings(winter, winterCopy);
    // Compared on its own, because the shared comparison has no getter for the gain.
    EXPECT_EQ(winterCopy.GetConstantInternalGain(), 5.5f);

    CSummerSim summer;
    SetOwnClimate(summer);
    summer.SetTemperatures(14.0f, 29.5f);
    // Unlike the XML, the archive stores the whole flag array, so flag 10 must come back switched
    // off without help.
    summer.SetResultFlag(10, 0);
    CSummerSim summerCopy;
    Load(summerCopy, Store(summer));
    ExpectSameSettings(summer, summerCopy);
}

// Without the marker after the transmissivity the float belongs to the older layout; without the
// second, the last values are missing.
TEST(DesignDayStorageTest, OlderWinterLayoutsKeepTheDefaultsTheyLack) {
    // The order of the values is the format, and nothing in the record names them. It starts with
    // day, month, number of days and day type. Among the floats, 0.5 is the ground reflection,
    // followed by a mean of -15 and an amplitude of 3. The bytes end after the metabolism.
    const Bytes bytes = Record(13, [](CArchive& ar) {
        ar << std::int32_t{20} << std::int32_t{0} << std::int32_t{2} << std::int32_t{0};
        ar << 0.9f << 21.0f << 0.5f << -15.0f << 3.0f << 390.0f << 3.0f << std::int32_t{1};
        CTime time = CTime::FromLocal(1999, 1, 15, 12, 15, 0);
        SerializeTime(ar, time);
        ar << std::int32_t{0} << std::int32_t{0} << 0.8f << 1.2f;
    });
    CWinterSim run;
    Load(run, bytes);
    // The 21.0 in the record is not a water content and must not be taken for one, so the default
    // of 0.7 stays.
    EXPECT_EQ(run.GetWaterExtAir(), 0.7f);
    EXPECT_EQ(run.GetGroundReflection(), 0.5f);
    // Mean minus amplitude: -15 - 3 = -18.
    EXPECT_EQ(run.GetOwnMinTemp(), -18.0f);
    EXPECT_EQ(run.GetMetabolism(), 1.2f);
    EXPECT_EQ(run.IsWithoutSun(), 0);
    // The record ends before the constant gain, so the run keeps the 4.0 it was built with.
    EXPECT_EQ(run.GetConstantInternalGain(), 4.0f);
    EXPECT_EQ(run.GetMaxTemperatureHour(), 12.25f);
}

TEST(DesignDayStorageTest, OlderSummerLayoutTurnsMeanAndAmplitudeIntoExtremes) {
    const Bytes bytes = Record(11, [](CArchive& ar) {
        ar << std::int32_t{190} << std::int32_t{6} << std::int32_t{4} << std::int32_t{0};
        ar << 0.7f << 9.0f << 0.25f << 20.0f << 5.0f << 400.0f << 2.0f << std::int32_t{1};
        CTime time = CTime::FromLocal(1999, 6, 15, 15, 0, 0);
        SerializeTime(ar, time);
        ar << std::int32_t{1} << 0.9f << 1.1f;
    });
    CSummerSim run;
    Load(run, bytes);
    // The record holds a mean of 20 and an amplitude of 5, while the run keeps extremes: 20 + 5 =
    // 25 and 20 - 5 = 15.
    EXPECT_EQ(run.GetOwnMaxTemp(), 25.0f);
    EXPECT_EQ(run.GetOwnMinTemp(), 15.0f);
    EXPECT_EQ(run.GetTransmissivity(), 0.7f);
    EXPECT_EQ(run.GetGroundReflection(), 0.25f);
    // As in the winter record, the float after the transmissivity, here 9.0, is not a water
    // content, so the summer default of 10 stays.
    EXPECT_EQ(run.GetWaterExtAir(), 10.0f);
    EXPECT_EQ(run.GetDimTempType(), 0);
    // The integer after the time is the option to run without power limits, so 1 there makes the
    // run unlimited.
    EXPECT_EQ(run.IsPowerLimited(), 0);
    EXPECT_EQ(run.GetMetabolism(), 1.1f);
}

// Stored values that would give a run without steps or a day outside the year are held in range.
TEST(DesignDayStorageTest, StoredValuesAreHeldToWhatCanRun) {
    struct Case {
        std::int32_t day, days;
        int expectedDayNumber, expectedDays;
    };
    // Stored days count from 0 and day numbers from 1: -1 is held at 0 and gives 1, and 400 is
    // held at 364 and gives 365. The number of days is held between 1 and 30. The last case lies
    // within range and must pass unchanged.
    for (const Case& c : {Case{-1, 0, 1, 1}, {400, 99, 365, 30}, {100, 5, 101, 5}}) {
        SCOPED_TRACE(c.day);
        const Bytes bytes = Record(11, [&c](CArchive& ar) {
            ar << c.day << std::int32_t{6} << c.days << std::int32_t{7};
            // Compared with the older summer record above, there is one more float in front, the
            // extremes 25 and 15 stand where that one has mean and amplitude, and a second integer
            // follows the climate type for the design set.
            ar << 1000.0f << 0.7f << 9.0f << 0.25f << 25.0f << 15.0f << 400.0f << 2.0f << std::int32_t{5}
               << std::int32_t{-3};
            CTime time;
            SerializeTime(ar, time);
            ar << std::int32_t{2} << 0.9f << 1.1f;
        });
        CSummerSim run;
        Load(run, bytes);
        EXPECT_EQ(run.GetDesignDayNumber(), c.expectedDayNumber);
        EXPECT_EQ(run.GetNumberOfDays(), c.expectedDays);
        // The switches were stored as 7, 5, -3 and 2. Any of these counts as set, the negative one
        // too, which holding the value between 0 and 1 would have turned into 0.
        EXPECT_EQ(run.GetDayType(), 1);
        EXPECT_EQ(run.GetClimateType(), 1);
        EXPECT_EQ(run.GetDimTempType(), 1);
        EXPECT_EQ(run.IsPowerLimited(), 0);
    }
}

TEST(DesignDayStorageTest, AFloatThatIsNoNumberEndsTheLoad) {
    const Bytes bytes = Record(13, [](CArchive& ar) {
        ar << std::int32_t{20} << std::int32_t{0} << std::int32_t{2} << std::int32_t{0};
        // Comparisons with NaN are false, so a range check could let it through into the
        // calculation. The load must therefore end with an exception instead of adjusting the
        // value.
        ar << std::numeric_limits<float>::quiet_NaN();
    });
    CWinterSim run;
    EXPECT_THROW(Load(run, bytes), CArchiveException);
}

template <class T> void ExpectClipboardRoundTrip(T& run, std::string_view typeCode) {
    CRunFixture f;
    const std::string text = run.GetClipboardText();
    // The view points into text and is moved forward by each reader, so the string must stay alive
    // and unchanged until the end.
    std::string_view view(text);
    std::string_view typeLine;
    // The first line holds the type code, and ReadText expects it to be gone already.
    ASSERT_TRUE(CInputPage::TakeLine(view, typeLine));
    EXPECT_EQ(typeLine, typeCode);
    T pasted;
    ASSERT_TRUE(pasted.ReadText(view));
    EXPECT_TRUE(view.empty()) << "the child count is taken along";
    ExpectSameSettings(run, pasted);
}

TEST(DesignDayStorageTest, TheClipboardTextReadsBackWithinItsPrecision) {
    CWinterSim winter;
    SetOwnClimate(winter);
    winter.SetMeanTemperature(-12.3f);
    winter.SetConstantGains(1, 5.5f);
    ExpectClipboardRoundTrip(winter, "20");
    CSummerSim summer;
    SetOwnClimate(summer);
    summer.SetTemperatures(14.0f, 29.5f);
    summer.SetResultFlag(10, 0);
    ExpectClipboardRoundTrip(summer, "19");
}

// A text that breaks off is refused and leaves the run's own values; numbers out of range are held.
TEST(DesignDayStorageTest, ClipboardValuesAreHeldToWhatCanRun) {
    const std::string head = "Navn\n\n\n2\n1\n1\nut.tvo\n";
    CSummerSim run;
    // The text breaks off after two of the run's own lines. The first would give day number 11, so
    // the 201 below shows that nothing is taken over before the whole text has been read.
    std::string broken = head + "10\n3\n";
    std::string_view view(broken);
    EXPECT_FALSE(run.ReadText(view));
    EXPECT_EQ(run.GetDesignDayNumber(), 201);

    // The values are wild but complete: day 999 and a length of 0 come first, the peak time is
    // hour 30 and minute 99, and the closing 0 is the child count.
    const std::string wild = head + "999\n0\n4\n1\n9\n0.7\n10\n15\n25\n380\n0.2\n2.5\n3\n30\n99\n1\n1\n0\n";
    view = wild;
    ASSERT_TRUE(run.ReadText(view));
    EXPECT_TRUE(view.empty());
    EXPECT_EQ(run.GetDesignDayNumber(), 365);
    EXPECT_EQ(run.GetNumberOfDays(), 1);
    EXPECT_EQ(run.GetDayType(), 1);
    EXPECT_EQ(run.GetDimTempType(), 1);
    // The minute 99 is held at 59, and hour 24 counts as 0, so the time is 00:59 or 59/60 of an
    // hour.
    EXPECT_NEAR(run.GetMaxTemperatureHour(), 59.0f / 60.0f, 1e-5f) << "hour 30 is held at 24, midnight";
}

TEST(DesignDayStorageTest, AnOlderFilesRecordsGoToTheSummerAndWinterRuns) {
    CRunFixture f;
    CExtremeSim summerRecord(CExtremeSim::kSummerDay);
    CExtremeSim winterRecord(CExtremeSim::kWinterDay);
    // The summer run is added before the winter run, both at the end of the project's children,
    // which is why they are looked up from the back.
    f.project.ImportOldRuns(summerRecord, winterRecord);
    const auto& children = f.project.GetChildren();
    // Needed before the index below, because size() - 2 is unsigned and would wrap around for a
    // shorter list.
    ASSERT_GE(children.size(), 2u);
    const auto* summer = dynamic_cast<const CSummerSim*>(children[children.size() - 2].get());
    const auto* winter = dynamic_cast<const CWinterSim*>(children.back().get());
    ASSERT_NE(summer, nullptr);
    ASSERT_NE(winter, nullptr);
    EXPECT_EQ(summer->GetComment(),
              "\r\n<Importmelding: Simuleringsdata for dimensjonerende sommerforhold er endret i "
              "TERVAK.\r\nDato, antall simuleringsdøgn og egendefinerte klimadata er importert>");
    EXPECT_EQ(winter->GetComment(),
              "\r\n<Importmelding: Simuleringsdata for dimensjonerende vinterforhold er endret i "
              "TERVAK.\r\nDato, antall simuleringsdøgn og egendefinerte klimadata er importert>");
    EXPECT_EQ(winter->GetNumberOfDays(), 1) << "a record of no days still runs";
}

} // namespace

} // namespace TERVAK_TEST_UNIT
