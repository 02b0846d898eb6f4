// The runs' fixture: a document on the synthetic "Oslo" with zones of one construction double.
#include "RunTestSupport.h"

#include "reference/ClimateList.h"
#include "reference/NewClimate.h"
#include "reference/SyntheticOslo.h"

#include <fstream>
#include <iterator>

namespace run_test {

namespace {

CProject& MakeProject(CSimpleDocument& document) {
    // The document takes ownership; the downcast relies on SetProject returning the very object
    // passed in.
    return static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
}

CClimate& MakeClimate(CSimpleDocument& document, CClimateList& list) {
    return static_cast<CClimate&>(document.SetClimate(std::make_unique<CClimate>(&document, list)));
}

// Fills the list held in the context's state, so the climate element and other users of that
// context see the same locations.
CClimateList& OsloList(CAppContext& context, bool withLocation) {
    CClimateList& list = context.State<CClimateList>();
    if (withLocation) {
        list.GetLocations().push_back(MakeSyntheticOslo(1));
    }
    return list;
}

} // namespace

// Members initialise in declaration order: `test` and `document` exist first, and the comma
// expression sets the context before the project is built.
CRunFixture::CRunFixture(bool withLocation)
    : project((document.SetAppContext(&test.Context()), MakeProject(document))),
      climate(MakeClimate(document, OsloList(test.Context(), withLocation))), folder(test.GetHome() / "ut") {
    std::filesystem::create_directories(folder);
    // A fixed time and version keep result headers the same from run to run.
    host.header.now = CTime::FromLocal(2024, 3, 5, 9, 7, 0);
    host.header.programVersion = 6.017;
}

CRunFixture::~CRunFixture() = default;

CZone& CRunFixture::AddZone(const std::string& name) {
    CZone& zone = CZone::Create(&document, project, name, 25.0f, 60.0f);
    AddToZone<zone_run::CEnvelopeDouble>(zone);
    return zone;
}

void OpenToOthers(const std::filesystem::path& folder, const std::filesystem::path& home) {
    using std::filesystem::perm_options;
    using std::filesystem::perms;
    // Adds search permission from `folder` up to and including `home`: for /a/h/ut below /a/h, ut
    // and h change, /a does not. A folder outside `home` would never meet the end condition.
    for (std::filesystem::path above = folder; above != home.parent_path(); above = above.parent_path()) {
        std::filesystem::permissions(above, perms::others_exec, perm_options::add);
    }
    std::filesystem::permissions(folder, perms::others_all, perm_options::add);
}

std::string ReadWholeText(const std::filesystem::path& path) {
    // Binary mode keeps line endings as stored.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace run_test
