// The climate element in project documents: the location stored by value and matched with the list on
// loading, and the older programs' climate element.
#include "reference/Climate.h"

#include "model/ModelClasses.h"
#include "model/OlderProgramImport.h"
#include "platform/TestContext.h"
#include "platform/Time.h"

#include "ClimateTestSupport.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace climate_test;

// Oslo, Bergen and Tromsø; the list's questions are scripted and its file stores counted.
class ClimateArchiveTest : public ::testing::Test {
protected:
    // The order matters: Oslo is index 0, Bergen 1 and Tromsø 2, and tests use these indexes and
    // cut the list back to three. The registry needs the page and model classes before an archive
    // can create objects by class name.
    ClimateArchiveTest() {
        Add(list, Location("Oslo", 59.92f, 10.75f, 6.0f));
        Add(list, Location("Bergen", 60.39f, 5.32f, 8.0f));
        Add(list, Location("Tromsø", 69.65f, 18.96f, 3.0f));
        list.SetQuestions(&questions);
        list.SetFileStore([this] { ++fileStores; });
        registry.Register(CInputPage::runtimeClass);
        RegisterModelClasses(registry);
    }

    // The result of Find is dereferenced unchecked, so the name must be in the list at the time of
    // the call.
    CNewClimate& Named(std::string_view name) { return *list.Find(name); }

    // Serialises into an empty archive that carries the program context, through which a climate
    // element finds its program state.
    Bytes Store(CClimate& climate) {
        CArchive ar;
        ar.SetContext(&test.Context());
        climate.Serialize(ar);
        return ar.GetBytes();
    }

    // Reads with the registry and the context, then checks that nothing is left: an element that
    // read too little would shift whatever follows it in a project.
    void Load(CClimate& climate, const Bytes& bytes) {
        CArchive ar(bytes, registry);
        ar.SetContext(&test.Context());
        climate.Serialize(ar);
        EXPECT_EQ(ar.BytesLeft(), 0u);
    }

    // The bytes of an element standing on `location` of the list.
    Bytes Stored(const std::string& elementName, CNewClimate* location) {
        // The name is set after the location, so the stored element carries elementName whatever
        // SetLocation did to the name.
        CClimate climate(nullptr, list);
        climate.SetLocation(location);
        climate.SetName(elementName);
        return Store(climate);
    }

    CTestContext test;
    // A reference into the state owned by test, which must therefore be declared before it.
    CClimateList& list = test.Context().State<CClimateList>();
    CScriptedClimateQuestions questions;
    // Counted up by the callback given to SetFileStore; tests that loop over cases set it back to
    // 0 themselves.
    int fileStores = 0;
    CClassRegistry registry;
};

// Pins the byte layout by building the expected archive by hand and comparing it with what the
// element writes, with and without a location.
TEST_F(ClimateArchiveTest, StoresTheBasePartThenTheLocationOrThePlaceholder) {
    for (const bool withLocation : {true, false}) {
        SCOPED_TRACE(withLocation);
        CClimate climate(nullptr, list);
        climate.SetLocation(withLocation ? &Named("Bergen") : nullptr);
        CArchive expected;
        // The qualified call skips the override in CClimate, so just the base part is written.
        climate.CInputPage::Serialize(expected);
        // An element without a location still writes a location record: a default one with this
        // name, which loading recognises.
        auto placeholder = std::make_unique<CNewClimate>();
        placeholder->SetName("Dummy climate");
        (withLocation ? Named("Bergen") : *placeholder).Serialize(expected);
        EXPECT_EQ(Store(climate), expected.GetBytes());
    }
}

// The element's name differs from the location's on purpose: loading must keep the element's own
// name while it shares the list's object. Comparing addresses shows that no copy was taken.
TEST_F(ClimateArchiveTest, IdenticalLocationIsSharedWithoutAQuestion) {
    const Bytes bytes = Stored("Bergen (fra BRELK)", &Named("Bergen"));
    CClimate loaded(nullptr, list);
    Load(loaded, bytes);
    EXPECT_EQ(loaded.GetClimateData(), &Named("Bergen"));
    EXPECT_EQ(loaded.GetNameText(), "Bergen (fra BRELK)");
    EXPECT_TRUE(Named("Bergen").IsUsedBy(&loaded));
    EXPECT_FALSE(Named("Oslo").IsPreselected());
    EXPECT_TRUE(questions.changed.empty());
    EXPECT_TRUE(questions.missing.empty());
    EXPECT_EQ(list.GetLocations().size(), 3u);
    EXPECT_EQ(fileStores, 0);
}

// The placeholder as the program writes it, and one whose year another writer changed: both are
// the placeholder, which no question is asked about and nothing added for.
TEST_F(ClimateArchiveTest, ProjectWithoutLocationReopensWithoutOne) {
    for (const bool changedYear : {false, true}) {
        SCOPED_TRACE(changedYear);
        CClimate climate(nullptr, list);
        climate.SetLocation(nullptr);
        climate.SetName("Klimadata");
        CArchive stored;
        climate.CInputPage::Serialize(stored);
        CNewClimate placeholder;
        placeholder.SetName("Dummy climate");
        // With 0.0 the hour keeps its default value and the bytes equal the program's own, as
        // checked below. With 14.5 they differ, yet the record must still count as the
        // placeholder.
        placeholder.GetYear().Day(200).hours[3].temperature = changedYear ? 14.5f : 0.0f;
        placeholder.Serialize(stored);
        EXPECT_EQ(stored.GetBytes() == Stored("Klimadata", nullptr), !changedYear);
        CClimate loaded(nullptr, list);
        Load(loaded, stored.GetBytes());
        EXPECT_EQ(loaded.GetClimateData(), nullptr);
        EXPECT_EQ(loaded.GetNameText(), "Klimadata");
        EXPECT_FALSE(Named("Oslo").IsPreselected());
        EXPECT_TRUE(questions.changed.empty());
        EXPECT_TRUE(questions.missing.empty());
        EXPECT_EQ(list.GetLocations().size(), 3u);
        CErrorList errors;
        // An element without a location can be loaded, but Validate is expected to return 1 for
        // it.
        EXPECT_EQ(loaded.Validate(errors, 0), 1);
    }
}

// Stores Bergen with one hour at 8.0, changes that hour in the list to 8.5 and loads the bytes
// again. An empty answer keeps the list's Bergen; a new name adds the file's version as a fourth
// location and stores the list's file once.
TEST_F(ClimateArchiveTest, OneChangedHourAsksWhetherToKeepTheFilesLocationUnderANewName) {
    struct Case {
        const char* answer;   // the new name, or empty to use the list's location
        std::size_t location; // index in the list afterwards
        std::size_t listSize;
        const char* name; // of the element
        int stores;
    };
    const Case cases[] = {{"", 1, 3, "Bergen", 0}, {"Bergen 1999", 3, 4, "Bergen 1999", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Drops the location that the previous case may have added. The element that used it has
        // gone out of scope by then.
        list.GetLocations().resize(3);
        Named("Bergen").GetYear().Day(100).hours[12].temperature = 8.0f;
        const Bytes bytes = Stored("Bergen", &Named("Bergen"));
        Named("Bergen").GetYear().Day(100).hours[12].temperature = 8.5f;
        questions.changed.clear();
        questions.newNames = {c.answer};
        fileStores = 0;

        CClimate loaded(nullptr, list);
        Load(loaded, bytes);
        EXPECT_EQ(questions.changed, std::vector<std::string>{"Bergen"});
        EXPECT_TRUE(questions.missing.empty());
        ASSERT_EQ(list.GetLocations().size(), c.listSize);
        // Index 1 is the list's own Bergen; index 3 is the one added at the end.
        CNewClimate& taken = *list.GetLocations()[c.location];
        EXPECT_EQ(loaded.GetClimateData(), &taken);
        EXPECT_EQ(loaded.GetNameText(), c.name);
        EXPECT_EQ(taken.GetName(), c.name);
        EXPECT_TRUE(taken.IsUsedBy(&loaded));
        // The hour tells which version was taken: 8.0 came from the file, 8.5 from the list.
        EXPECT_EQ(taken.GetYear().Day(100).hours[12].temperature, c.stores == 1 ? 8.0f : 8.5f);
        EXPECT_EQ(fileStores, c.stores);
    }
}

// A location that the list lacks is either added from the file, with one file store, or replaced
// by one the user picks, with none. In both cases the element takes the name of the location it
// ends up on.
TEST_F(ClimateArchiveTest, MissingLocationIsAddedOrReplacedByTheChosenOne) {
    struct Case {
        const char* replacement; // empty: add the file's location
        const char* taken;
        std::size_t listSize;
        int stores;
    };
    const Case cases[] = {{"", "Finse", 4, 1}, {"Tromsø", "Tromsø", 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        list.GetLocations().resize(3);
        // Finse is in the list just long enough to be stored. The resize below destroys it, so
        // finse must not be used after that; bytes is independent of it.
        CNewClimate& finse = Add(list, Location("Finse", 60.6f, 7.5f, -2.0f));
        const Bytes bytes = Stored("Finse", &finse);
        list.GetLocations().resize(3);
        questions.missing.clear();
        // A null replacement stands for adding the file's location.
        questions.replacements = {c.replacement[0] != '\0' ? &Named(c.replacement) : nullptr};
        fileStores = 0;

        CClimate loaded(nullptr, list);
        Load(loaded, bytes);
        EXPECT_EQ(questions.missing, std::vector<std::string>{"Finse"});
        EXPECT_EQ(list.GetLocations().size(), c.listSize);
        EXPECT_EQ(loaded.GetClimateData(), &Named(c.taken));
        EXPECT_EQ(loaded.GetNameText(), c.taken);
        EXPECT_TRUE(Named(c.taken).IsUsedBy(&loaded));
        EXPECT_EQ(loaded.GetHourTemperature(0, 0), Named(c.taken).GetHourTemperature(0, 0));
        EXPECT_EQ(fileStores, c.stores);
    }
}

// Both locations are stored with a moved position that is then put back in the list. For Bergen
// the difference raises the question; for Oslo it does not, because its stored position plays no
// part in the comparison.
TEST_F(ClimateArchiveTest, StoredOsloIsComparedAtItsFixedPosition) {
    struct Case {
        const char* name;
        bool asks;
    };
    const Case cases[] = {{"Oslo", false}, {"Bergen", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNewClimate& location = Named(c.name);
        const float latitude = location.GetLatitude();
        const float longitude = location.GetLongitude();
        location.SetPosition(61.0f, 12.0f);
        const Bytes bytes = Stored(c.name, &location);
        // The saved floats go back unchanged, so the position is the only difference between file
        // and list.
        location.SetPosition(latitude, longitude);
        questions.changed.clear();

        CClimate loaded(nullptr, list);
        Load(loaded, bytes);
        EXPECT_EQ(questions.changed.size(), c.asks ? 1u : 0u);
        // No new name is scripted here, so Bergen too ends on the list's own location.
        EXPECT_EQ(loaded.GetClimateData(), &location);
    }
}

// A load that throws must leave the element on the location it had, Oslo, and must not leave a
// mark on Bergen, which the cut bytes name.
TEST_F(ClimateArchiveTest, DamagedElementLeavesTheLocationAsItWas) {
    const Bytes whole = Stored("Bergen", &Named("Bergen"));
    CClimate withChild(nullptr, list);
    // A climate element may not have children, so bytes that contain one are refused on loading.
    withChild.AddChild(std::make_unique<CInputPage>(), -1);
    struct Case {
        const char* title;
        Bytes bytes;
    };
    const Case cases[] = {
        {"cut short", Bytes(whole.begin(), whole.end() - 4)},
        {"with a child", Store(withChild)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CClimate loaded(nullptr, list);
        CArchive ar(c.bytes, registry);
        ar.SetContext(&test.Context());
        EXPECT_THROW(loaded.Serialize(ar), CArchiveException);
        EXPECT_EQ(loaded.GetClimateData(), &Named("Oslo"));
        EXPECT_TRUE(Named("Oslo").IsUsedBy(&loaded));
        EXPECT_FALSE(Named("Bergen").IsPreselected());
    }
    // The bytes are whole this time, but neither the element nor the archive has been given a
    // program to find the location list in, so loading throws.
    CClimate created;
    CArchive withoutProgram(whole, registry);
    EXPECT_THROW(created.Serialize(withoutProgram), CArchiveException);
}

// The older programs' climate element: name, id, child list, then a flag and a location record.
Bytes LegacyElement(const std::string& elementName, bool hourlyRecord, const std::string& locationName) {
    // Writes the fields one by one in the order the import reads them; a changed count or type
    // would shift the rest. The 1.5 values are filler, so the location can be recognised by its
    // name but not by its data.
    CArchive ar;
    ar << elementName << std::int32_t{7};
    ar.WriteCount(0);
    ar << std::int32_t{hourlyRecord ? 1 : 0} << locationName;
    const auto floats = [&ar](int count) {
        for (int i = 0; i < count; ++i) {
            ar << 1.5f;
        }
    };
    const auto time = [&ar] {
        CTime when = CTime::FromLocal(1995, 3, 1, 12, 0, 0);
        SerializeTime(ar, when);
    };
    if (hourlyRecord) {
        // The hourly record is one run of floats: 365 days of 24 hours with 10 values each make
        // 87600, and with the other terms the total is 88110.
        floats(2 + 28 + 365 * 24 * 10 + 2 * 24 * 10);
        return ar.GetBytes();
    }
    // The other record is monthly: three integers, then twelve blocks of 12 floats and two times,
    // then the closing fields.
    ar << std::int32_t{3} << std::int32_t{8} << std::int32_t{60};
    for (int m = 0; m < 12; ++m) {
        floats(12);
        time();
        time();
    }
    floats(16);
    time();
    time();
    ar << 1.0f << std::int32_t{2} << 3.0f << 4.0f << std::int32_t{5};
    floats(50);
    return ar.GetBytes();
}

// Loads both record kinds. A known name finds the list's location without comparing data; the
// unknown Fornebu falls back to Oslo, and the comment tells the user to choose a new one. Load
// also checks that each old record is read to its last byte.
TEST_F(ClimateArchiveTest, OlderProgramsElementKeepsItsNameAndLooksTheLocationUp) {
    // This state makes loading take the older layout, so it must be set before Load.
    test.Context().State<COlderProgramImport>().kliFile = 1;
    const std::string converted = "\r\n<Importmelding: Klimadata er konvertert til timebaserte verdier>";
    struct Case {
        bool hourlyRecord;
        const char* location;
        const char* taken;
        std::string comment;
    };
    const Case cases[] = {
        {true, "Bergen", "Bergen", converted},
        {false, "Tromsø", "Tromsø", converted},
        {true, "Fornebu", "Oslo",
         "\r\n<Importmelding: Klimastedet i den importerte filen (Fornebu) finnes ikke i TERVAK,\r\nnytt "
         "klimasted må velges.>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        CClimate loaded(nullptr, list);
        Load(loaded, LegacyElement("Klima fra fil", c.hourlyRecord, c.location));
        EXPECT_EQ(loaded.GetClimateData(), &Named(c.taken));
        EXPECT_TRUE(Named(c.taken).IsUsedBy(&loaded));
        EXPECT_EQ(loaded.GetNameText(), "Klima fra fil");
        EXPECT_EQ(loaded.GetComment(), c.comment);
    }
    // The lookup by name asks nothing, even though the filler data differs from the list's.
    EXPECT_TRUE(questions.changed.empty());
    EXPECT_TRUE(questions.missing.empty());
}

// Writes the bytes of an older program's climate element under the class name the project's
// object list holds it by.
class CLegacyClimateWriter : public CObject {
public:
    // The class name in this record is what WriteObject puts in front of the bytes.
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    explicit CLegacyClimateWriter(Bytes bytes) : bytes(std::move(bytes)) {}
    // Writes the prepared bytes with no length or header of its own. It is for storing only and
    // cannot read.
    void Serialize(CArchive& ar) override { ar.WriteRaw(bytes.data(), bytes.size()); }

private:
    Bytes bytes;
};
// The name is CClimate rather than the writer's own, so the registry creates a real climate
// element on reading. The null last entry suffices, as no writer is ever created from an archive.
const CRuntimeClass CLegacyClimateWriter::runtimeClass{"CClimate", 1, &CObject::runtimeClass, nullptr};

// Reads two old elements as part of a project's object list, where the archive creates them itself
// from the class name instead of filling one that the test made.
TEST_F(ClimateArchiveTest, OlderProgramsProjectListCreatesTheElementByItsClassName) {
    test.Context().State<COlderProgramImport>().briFile = 1;
    CArchive stored;
    // SerializeObList expects the count first; it must match the number of objects written below.
    stored.WriteCount(2);
    const CLegacyClimateWriter known(LegacyElement("Fjellet", true, "Tromsø"));
    const CLegacyClimateWriter unknown(LegacyElement("Fornebu", false, "Fornebu"));
    stored.WriteObject(&known);
    stored.WriteObject(&unknown);

    CArchive ar(stored.GetBytes(), registry);
    ar.SetContext(&test.Context());
    std::vector<std::unique_ptr<CInputPage>> read;
    SerializeObList(ar, read);
    ASSERT_EQ(read.size(), 2u);
    // A cast to a reference throws when the type is wrong, so an object of another class fails the
    // test here.
    auto& first = dynamic_cast<CClimate&>(*read[0]);
    auto& second = dynamic_cast<CClimate&>(*read[1]);
    EXPECT_EQ(first.GetClimateData(), &Named("Tromsø"));
    EXPECT_EQ(first.GetNameText(), "Fjellet");
    EXPECT_EQ(first.GetType(), 1);
    // Created without a location of its own, it stands on the list's first one.
    EXPECT_EQ(second.GetClimateData(), &Named("Oslo"));
    EXPECT_EQ(second.GetNameText(), "Fornebu");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
