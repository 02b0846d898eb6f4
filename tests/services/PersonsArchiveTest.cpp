// The occupants in the project document, byte for byte and with their person type, and the older
// programs' record that an import turns into internal gains in its zone.
#include "ServicesTestSupport.h"

#include "model/OlderProgramImport.h"
#include "platform/Archive.h"
#include "reference/Person.h"
#include "services/IntGain.h"
#include "services/Persons.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

constexpr int kPersonList = 15;

CPersonsValues OwnValues() {
    CPersonsValues v;
    v.perMonth = 1;
    for (std::size_t m = 0; m < 12; ++m) {
        const float x = static_cast<float>(m);
        v.countOn[m] = 10.0f + x;
        v.countOff[m] = 0.5f * x;
        v.countHoliday[m] = 0.25f;
        v.schedule[m] = Period(x, 12.0f + x);
    }
    v.ownValues = 1;
    v.summer = {110.0f, 70.0f, 0.5f, 1.2f};
    v.winter = {75.0f, 45.0f, 1.1f, 0.9f};
    return v;
}

TEST(PersonsArchive, LayoutIsByteExactAndReadsBackWithItsPersonType) {
    CServicesFixture f;
    CZone& zone = f.AddZone("Sone", 20.0f);
    CPersons& persons = zone.AddChild(std::make_unique<CPersons>(&f.document, &zone), -1);
    persons.SetName("Ansatte");
    persons.SetValues(OwnValues());
    CArchive ar;
    persons.Serialize(ar);

    CArchive expected;
    persons.CInputPage::Serialize(expected);
    const CPersonsValues v = OwnValues();
    expected << "Ansatte" << std::int32_t{1};
    for (std::size_t m = 0; m < 12; ++m) {
        expected << v.countOn[m] << v.countOff[m] << v.countHoliday[m];
        for (const int entry : v.schedule[m]) {
            expected << std::int32_t{entry};
        }
    }
    expected << std::int32_t{1} << 110.0f << 70.0f << 0.5f << 1.2f << 75.0f << 45.0f << 1.1f << 0.9f;
    persons.GetPersonType()->Serialize(expected);
    EXPECT_EQ(ar.GetBytes(), expected.GetBytes());

    auto object = Load(Store(persons), &f.test.Context());
    auto* read = dynamic_cast<CPersons*>(object.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetNameText(), "Ansatte");
    EXPECT_EQ(read->GetValues(), OwnValues());
    CDatabaseItem* installed = f.database->GetList(kPersonList).front().get();
    EXPECT_EQ(read->GetPersonType(), installed); // the installed item, shared
    EXPECT_EQ(installed->GetUserCount(), 2);
    object.reset();
    EXPECT_EQ(installed->GetUserCount(), 1);
}

// The second copy of the name is the one kept; without a person type the placeholder is stored,
// which reads back as none.
TEST(PersonsArchive, StoredNameCopyWinsAndNoPersonTypeStaysNone) {
    CServicesFixture f;
    CPersons older;
    older.SetName("Gammelt navn");
    CPersons newer;
    newer.SetName("Nytt navn");
    CArchive olderBase;
    older.CInputPage::Serialize(olderBase);
    CArchive newerBase;
    newer.CInputPage::Serialize(newerBase);
    CArchive newerWhole;
    newer.Serialize(newerWhole);
    Bytes bytes = olderBase.GetBytes();
    const auto& rest = newerWhole.GetBytes();
    bytes.insert(bytes.end(), rest.begin() + static_cast<std::ptrdiff_t>(newerBase.GetBytes().size()),
                 rest.end());

    const CClassRegistry registry = Registry();
    CArchive in(bytes, registry);
    in.SetContext(&f.test.Context());
    CPersons read;
    read.Serialize(in);
    EXPECT_EQ(in.BytesLeft(), 0u);
    EXPECT_EQ(read.GetNameText(), "Nytt navn");
    EXPECT_EQ(read.GetPersonType(), nullptr);
}

// The older programs' occupants record: name, id, children, the name again, per-month flag, per
// month the three numbers with the start and end hour, own-values flag, summer and winter values,
// and the person type as a name and eight floats.
Bytes LegacyPersons(std::int32_t ownValues) {
    CArchive ar;
    ar << "Gammel" << std::int32_t{17};
    ar.WriteCount(0);
    ar << "Personer" << std::int32_t{0};
    for (int m = 0; m < 12; ++m) {
        ar << 3.0f << 1.0f << 0.0f << 8.0f << 16.0f;
    }
    ar << ownValues << 120.0f << 60.0f << 0.6f << 1.0f << 60.0f << 40.0f << 1.0f << 1.0f;
    ar << "Standard" << 100.0f << 70.0f << 0.6f << 1.0f << 100.0f << 50.0f << 1.0f << 1.0f;
    return ar.GetBytes();
}

// Written into the zone record with the occupants' class tag, as the older files hold it.
class CLegacyPersonsRecord : public CObject {
public:
    explicit CLegacyPersonsRecord(Bytes bytes) : bytes(std::move(bytes)) {}
    const CRuntimeClass* GetRuntimeClass() const override { return &CPersons::runtimeClass; }
    void Serialize(CArchive& ar) override { ar.WriteRaw(bytes.data(), bytes.size()); }

private:
    Bytes bytes;
};

// The older programs' zone record of 60 m² holding `child`.
Bytes LegacyZone(const CObject& child) {
    CArchive ar;
    ar << "Sone" << std::int32_t{5};
    ar.WriteCount(1);
    ar.WriteObject(&child);
    ar << 0.1f << 150.0f << 60.0f << 5.0f << std::int32_t{1} << std::int32_t{1} << 20.0f;
    ar << std::int32_t{0} << 0.0f << 0.0f << 0.0f << std::int32_t{1};
    for (int m = 0; m < 12; ++m) {
        ar << std::uint32_t{0};
    }
    ar << "Møbler" << 9.0f << "Annet" << 4.0f << 5.0f << "Kontortid";
    for (int m = 0; m < 12; ++m) {
        ar << std::uint32_t{0};
    }
    return ar.GetBytes();
}

CZone& ImportZone(CServicesFixture& f, const Bytes& bytes) {
    f.test.Context().State<COlderProgramImport>().briFile = 1;
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    ar.SetContext(&f.test.Context());
    auto zone = std::make_unique<CZone>();
    zone->Serialize(ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    return f.project.AddChild(std::move(zone), -1);
}

// Three persons of 100 W in a zone of 60 m² become 5 W/m² of person heat gain in every month;
// with own values their own heat (a cosine between winter and summer) counts instead.
TEST(PersonsArchive, OlderProgramsOccupantsBecomeInternalGainsPerFloorArea) {
    struct CCase {
        std::int32_t ownValues;
        float january;
        float july;
    };
    for (const CCase c : {CCase{0, 5.0f, 5.0f}, CCase{1, 3.0f, 6.0f}}) {
        SCOPED_TRACE(c.ownValues);
        CServicesFixture f;
        CZone& zone = ImportZone(f, LegacyZone(CLegacyPersonsRecord(LegacyPersons(c.ownValues))));
        EXPECT_TRUE(f.test.Context().State<COlderProgramImport>().replacements.empty());
        ASSERT_EQ(zone.GetChildren().size(), 1u);
        const auto* gains = dynamic_cast<const CIntGain*>(zone.GetChildren().front().get());
        ASSERT_NE(gains, nullptr);
        EXPECT_EQ(gains->GetParent(), &zone);
        EXPECT_EQ(gains->GetNameText(), "Personer");
        EXPECT_EQ(gains->GetId(), 17);
        EXPECT_EQ(
            gains->GetComment(),
            "\r\n<Importmelding: I TERVAK er varmetilskudd fra personer en del av interlastelementet\r\n"
            "Bekledning og aktivitetsnivå angis i sommer/vintersimuleringselementet.>");
        const CIntGainValues& v = gains->GetValues();
        EXPECT_EQ(v.used, (std::array<int, 4>{0, 0, 0, 1}));
        EXPECT_EQ(v.perMonth[GainPart::kPersons], 0);
        EXPECT_NEAR(v.personsOn[0], c.january, 1e-5f);
        EXPECT_NEAR(v.personsOn[6], c.july, 1e-5f);
        EXPECT_NEAR(v.personsOff[6], c.july / 3.0f, 1e-5f);
        EXPECT_EQ(v.personsHoliday[6], 0.0f);
        EXPECT_EQ(v.personsSchedule[9].day, Period(8, 16));
    }
}

// DivideByArea turns the zone's watts into W/m²; a zone without floor area keeps them.
TEST(PersonsArchive, DividingByAnAreaOfNoneKeepsTheValues) {
    for (const float area : {0.0f, -2.0f, 4.0f}) {
        SCOPED_TRACE(area);
        CIntGain gains;
        CIntGainValues v = gains.GetValues();
        v.personsOn.fill(8.0f);
        v.personsHoliday.fill(2.0f);
        v.lightingOn.fill(8.0f);
        gains.SetValues(v);
        gains.DivideByArea(area);
        EXPECT_EQ(gains.GetValues().personsOn[11], area > 0.0f ? 2.0f : 8.0f);
        EXPECT_EQ(gains.GetValues().personsHoliday[0], area > 0.0f ? 0.5f : 2.0f);
        EXPECT_EQ(gains.GetValues().lightingOn[0], 8.0f);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
