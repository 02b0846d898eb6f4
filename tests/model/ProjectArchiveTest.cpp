// The project's part of the project document: the current layout byte for byte, the older
// layouts that are still read, the 5.012 save mode, and files whose category is no category.
#include "ProjectTestElements.h"

#include "model/ModelClasses.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace testing_project;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The base part of a childless project named "P" with id 0, as every layout begins.
Bytes BasePart() {
    CProject project(nullptr);
    project.SetName("P");
    CArchive ar;
    // The qualified call bypasses CProject's own Serialize, so the bytes end where the person text
    // would begin.
    project.CInputPage::Serialize(ar);
    return ar.GetBytes();
}

// The project read from `bytes` by its own Serialize, checking that every byte was used.
std::unique_ptr<CProject> Load(const Bytes& bytes) {
    // An empty registry is enough because these files hold no children whose class would have to
    // be looked up.
    const CClassRegistry registry;
    CArchive ar(bytes, registry);
    auto project = std::make_unique<CProject>();
    project->Serialize(ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    return project;
}

// Appends `value` to `bytes` as the archive stores it.
template <class T> void Append(Bytes& bytes, const T& value) {
    // Encoding through a scratch archive keeps the hand-built files in step with how the archive
    // writes integers, floats and texts.
    CArchive ar;
    ar << value;
    bytes.insert(bytes.end(), ar.GetBytes().begin(), ar.GetBytes().end());
}

void AppendTexts(Bytes& bytes, int count) {
    for (int i = 0; i < count; ++i) {
        // Only the first text has content, which shows whether the reader starts the texts at the
        // right byte. A count of 0 appends nothing, as the layout without texts needs.
        Append(bytes, i == 0 ? std::string("første") : std::string());
    }
}

TEST(ProjectArchive, CurrentLayoutIsByteExact) {
    CProject project(nullptr);
    project.SetName("P");
    project.SetPerson("Ola");
    project.SetBuildingType(5);
    project.SetUnits(2.5f);
    project.SetDocumentationText(0, "a");
    CArchive ar;
    project.Serialize(ar);
    Bytes expected = BasePart();
    // In order: the person with a length byte in front, the marker −3 as a little-endian 32-bit
    // integer, category 5, the units 2.5 as the float 0x40200000, and the first text with its
    // length.
    const Bytes tail{3, 'O', 'l', 'a', 0xFD, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 0x00, 0x00, 0x20, 0x40, 1, 'a'};
    expected.insert(expected.end(), tail.begin(), tail.end());
    // Each remaining text is empty and takes one zero byte for its length.
    expected.insert(expected.end(), kArchivedDocumentationTexts - 1, 0);
    EXPECT_EQ(ar.GetBytes(), expected);
}

TEST(ProjectArchive, RoundTripKeepsFieldsTextsAndChildren) {
    CProjectFixture f;
    f.project.SetName("Skole Ø");
    f.project.SetPerson("Kari");
    f.project.SetBuildingType(4);
    f.project.SetUnits(3);
    // All texts are filled, including those from index 48 on, so that the empty text 48 after
    // loading shows where the archive stops.
    for (int i = 0; i < kDocumentationTextCount; ++i) {
        f.project.SetDocumentationText(i, "tekst " + std::to_string(i));
    }
    AddZone(f.project, "Klasserom", 60);
    CClassRegistry registry = testing_model::TestRegistry();
    RegisterModelClasses(registry);
    // WriteObject and ReadObject work with runtime classes, so the test's own zone class has to be
    // registered beside the model classes before the child can be created again.
    registry.Register(CTestZone::runtimeClass);
    CArchive out;
    out.WriteObject(&f.project);
    CArchive in(out.GetBytes(), registry);
    const std::unique_ptr<CObject> object = in.ReadObject(&CProject::runtimeClass);
    const auto& loaded = dynamic_cast<const CProject&>(*object);
    ExpectSameTree(f.project, loaded);
    EXPECT_EQ(loaded.GetPerson(), "Kari");
    EXPECT_EQ(loaded.GetBuildingType(), 4);
    EXPECT_EQ(loaded.GetUnits(), 3.0f);
    EXPECT_EQ(loaded.GetDocumentationText(45), "tekst 45"); // beyond the XML's texts
    EXPECT_EQ(loaded.GetDocumentationText(47), "tekst 47");
    EXPECT_EQ(loaded.GetDocumentationText(48), ""); // beyond the archive's texts
}

TEST(ProjectArchive, OlderLayoutsAreRead) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> ints; // after the person
        bool withUnits;
        int texts;
        int category;
        float units;
    };
    // The sign of the first integer tells the layouts apart: a negative one is a marker and the
    // category follows, any other is the category itself, including 0. After marker −2 the 123
    // behind category 7 is read and dropped. Layouts without units leave them at 1.
    const Case cases[] = {
        {"marker -2 drops one int", {-2, 7, 123}, true, 48, 7, 4.0f},
        {"marker -1 has no units", {-1, 8}, false, 48, 8, 1.0f},
        {"a bare category", {9}, false, 0, 9, 1.0f},
        {"a bare category 0", {0}, false, 0, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = BasePart();
        Append(bytes, std::string("Per"));
        for (const std::int32_t value : c.ints) {
            Append(bytes, value);
        }
        if (c.withUnits) {
            Append(bytes, 4.0f);
        }
        AppendTexts(bytes, c.texts);
        const std::unique_ptr<CProject> project = Load(bytes);
        EXPECT_EQ(project->GetNameText(), "P");
        EXPECT_EQ(project->GetPerson(), "Per");
        EXPECT_EQ(project->GetBuildingType(), c.category);
        EXPECT_EQ(project->GetUnits(), c.units);
        EXPECT_EQ(project->GetDocumentationText(0), c.texts > 0 ? "første" : "");
    }
}

TEST(ProjectArchive, CategoriesOutsideTheTableStopTheLoad) {
    // The refused values are 13, just past the last category, the unknown marker −4, and bad
    // categories behind each of the markers −3, −2 and −1.
    const std::vector<std::vector<std::int32_t>> cases{{13}, {-4}, {-3, 13}, {-2, -1}, {-1, 99}};
    for (const auto& ints : cases) {
        SCOPED_TRACE(ints.front());
        Bytes bytes = BasePart();
        Append(bytes, std::string());
        for (const std::int32_t value : ints) {
            Append(bytes, value);
        }
        // Units and 48 texts follow as in a current file, so the case {−3, 13} differs from a
        // readable file in its category alone.
        Append(bytes, 1.0f);
        AppendTexts(bytes, 48);
        const CClassRegistry registry;
        CArchive ar(bytes, registry);
        CProject project;
        EXPECT_THROW(project.Serialize(ar), CArchiveException);
    }
}

TEST(ProjectArchive, CutFilesStopTheLoad) {
    CProject project(nullptr);
    CArchive ar;
    project.Serialize(ar);
    const Bytes whole = ar.GetBytes();
    // The three cuts leave the last text, the layout marker and the units incomplete, in that
    // order. Each must raise the exception instead of leaving fields at their defaults.
    for (const std::size_t cut : {whole.size() - 1, BasePart().size() + 3, BasePart().size() + 9}) {
        SCOPED_TRACE(cut);
        const Bytes bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        const CClassRegistry registry;
        CArchive in(bytes, registry);
        CProject loaded;
        EXPECT_THROW(loaded.Serialize(in), CArchiveException);
    }
}

TEST(ProjectArchive, Version5012SaveWritesTheCurrentProjectPart) {
    CProjectFixture f;
    f.project.SetBuildingType(3);
    f.project.SetUnits(2);
    f.project.SetDocumentationText(10, "vinduer");
    AddZone(f.project, "Kontor", 40);
    testing_model::AddElement(f.project, ElementType::YearSim, "År");
    // The save mode belongs to the document, so the project must be part of one, and the mode must
    // be set before Serialize runs.
    f.document.SetSavingVersion5012(true);
    CArchive out;
    f.project.Serialize(out);
    CClassRegistry registry = testing_model::TestRegistry();
    registry.Register(CTestZone::runtimeClass);
    CArchive in(out.GetBytes(), registry);
    CProject loaded;
    loaded.Serialize(in);
    EXPECT_EQ(in.BytesLeft(), 0u);
    // The year simulation is not written in this mode, while the zone is. The project's units and
    // texts still come through, as the checks below show.
    EXPECT_EQ(testing_model::ChildNames(loaded), std::vector<std::string>{"Kontor"});
    EXPECT_EQ(loaded.GetBuildingType(), 3);
    EXPECT_EQ(loaded.GetUnits(), 2.0f);
    EXPECT_EQ(loaded.GetDocumentationText(10), "vinduer");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
