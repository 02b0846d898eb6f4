// The fixture of the technical systems' tests.
#include "ServicesTestSupport.h"

#include "model/ElementMakers.h"
#include "model/ElementXmlReaders.h"
#include "model/ModelClasses.h"
#include "platform/Archive.h"
#include "reference/DatabaseTestSupport.h"
#include "results/Table.h"
#include "services/ServiceClasses.h"

#include <gtest/gtest.h>

namespace services_test {

// The document owns the project, and `project` only refers to it. The cast holds because the
// object handed over is a CProject.
CServicesFixture::CServicesFixture(int category)
    : project(static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)))) {
    // The file must be in the data folder before the database is created from the same context.
    database_test::WriteAll(test.Paths().GetDataFolder() / "TERVAK.dat",
                            CDatabase::Store(database_test::DefaultLists()));
    database = std::make_unique<CDatabase>(test.Context());
    project.SetBuildingType(category);
    document.SetAppContext(&test.Context());
    // Readers and makers are kept in the context's state, which is where the contexts from
    // Reader() lead.
    RegisterModelReaders(test.Context().State<CElementXmlReaders>(), test.Context().State<CElementMakers>());
    RegisterServiceReaders(test.Context().State<CElementXmlReaders>(),
                           test.Context().State<CElementMakers>());
}

CZone& CServicesFixture::AddZone(const std::string& name, float floorArea) {
    // The last argument follows the floor area: 50 m² passes 125.
    CZone& zone = CZone::Create(&document, project, name, floorArea, 2.5f * floorArea);
    zone_run::AddDouble<zone_run::CEnvelopeDouble>(zone);
    return zone;
}

std::vector<std::string> CServicesFixture::Messages() {
    return database_test::Messages(test.MessageBox());
}

CClassRegistry Registry() {
    // CInputPage is registered on its own because Load names it as the class to expect.
    CClassRegistry registry;
    registry.Register(CInputPage::runtimeClass);
    RegisterModelClasses(registry);
    RegisterServiceClasses(registry);
    return registry;
}

Bytes Store(CObject& object) {
    CArchive ar;
    ar.WriteObject(&object);
    return ar.GetBytes();
}

std::unique_ptr<CObject> Load(const Bytes& bytes, CAppContext* context) {
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    // Set before the read, so that the context is there while the object is being built.
    ar.SetContext(context);
    std::unique_ptr<CObject> object = ar.ReadObject(&CInputPage::runtimeClass);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    return object;
}

CDaySchedule Period(float on, float off) {
    CDaySchedule schedule{};
    FillSchedule(schedule, on, off);
    return schedule;
}

CMonthValues Every(float value) {
    CMonthValues months;
    months.fill(value);
    return months;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only text closed by a line feed is taken: "a\nb" gives just "a", "\n\n" two empty lines, and
    // an empty text none.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

CRows TableRows(const CGraphicsItem& item) {
    // An item that is not a table throws std::bad_cast here and fails the test.
    const auto& table = dynamic_cast<const CTable&>(item);
    EXPECT_EQ(table.GetColumns(), 2);
    EXPECT_EQ(table.GetCell(0, 0), "Beskrivelse");
    EXPECT_EQ(table.GetCell(0, 1), "Verdi");
    CRows rows;
    // Row 0 is the header checked above; a table with nothing else gives an empty list.
    for (std::int32_t r = 1; r < table.GetRows(); ++r) {
        rows.emplace_back(table.GetCell(r, 0), table.GetCell(r, 1));
    }
    return rows;
}

} // namespace services_test
