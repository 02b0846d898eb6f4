// evaluation/EnergyMark.cpp: the energy label: construction with its defaults, its answers to the
// zones, its input check and its registration for project XML and clipboard text.
#include "evaluation/EnergyMark.h"

#include "evaluation/Municipality.h"
#include "model/BuildingCategories.h"
#include "model/ElementDocument.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/ValidationMessages.h"
#include "platform/AppContext.h"
#include "platform/Clock.h"

#include <algorithm>

namespace {

// Sets up an energy label and keeps its stored choices within what the program's tables allow.
// Construction takes defaults from the project, the document and the program's context, as far as
// each exists. A label made outside a document gets the rest later, when ResolveLinks runs and the
// clock and the municipality table can be reached. The building category is not stored here but
// asked of the project each time, so the subtype has to be checked again whenever the category may
// have changed. Validate reports missing input, and the two Register functions connect the label
// to project reading and element creation.
constexpr std::string_view kDefaultName = "Energimerke";
constexpr std::string_view kDefaultOutputPath = "energimerke.tvo";
constexpr std::string_view kDefaultCertificateFile = "energimerke.xml";

// The stored subtype is a plain index into the list of its category. Reordering a list or
// inserting a text in the middle would give existing subtype numbers another meaning; a new text
// belongs at the end.
constexpr std::string_view kSmallHouses[] = {"Enebolig",
                                             "Enebolig med utleiedel",
                                             "Tomannsbolig horisontaldelt",
                                             "Tomannsbolig vertikal delt",
                                             "Firemannsbolig",
                                             "Kjedet enebolig",
                                             "Rekkehus",
                                             "Annet småhus"};
constexpr std::string_view kBlocks[] = {"Leilighet", "Annen bolig"};
constexpr std::string_view kKindergartens[] = {"Barnehagebygning"};
constexpr std::string_view kOffices[] = {"Kontorer, enkle", "Kontorer, med ventilasjon og kjøleanlegg",
                                         "Messe- og kongressbygg", "Annet kontorbygg"};
constexpr std::string_view kSchools[] = {"Undervisningslokaler", "Skole med svømmeanlegg",
                                         "Skole med idrettshall"};
constexpr std::string_view kUniversities[] = {"Undervisningsbygg", "Laboratoriebygg",
                                              "Annen forskningsbygning"};
constexpr std::string_view kHospitals[] = {"Sykehus", "Sykehotell", "Laboratoriebygg"};
constexpr std::string_view kNursingHomes[] = {"Sykehjemsbygning"};
constexpr std::string_view kHotels[] = {"Hotellbygning", "Bygning for overnatting", "Restaurantbygning",
                                        "Annen hotellbygning"};
constexpr std::string_view kSportsBuildings[] = {"Idrettshall", "Idrettshall med dusjanlegg",
                                                 "Idrettshall med svømmeanlegg"};
constexpr std::string_view kShops[] = {"Butikk", "Butikk med kjøle- / fryserom", "Bensinstasjon"};
constexpr std::string_view kCulturalBuildings[] = {"Kulturbygning", "Museums- og biblioteksbygning", "Kino",
                                                   "Bygning for religiøse aktiviteter"};
constexpr std::string_view kIndustry[] = {"Industribygning", "Energiforsyningsbygning", "Lagerbygning",
                                          "Fiskeri- og landbruksbygning", "Annen industri- og lagerbygning"};

// The position in this array is the building category, so the order must follow the category
// numbers. With an entry too few, the last category would get an empty list without any compile
// error.
constexpr std::array<std::span<const std::string_view>, kBuildingCategoryCount> kSubtypes{
    kSmallHouses,  kBlocks, kKindergartens,   kOffices, kSchools,           kUniversities, kHospitals,
    kNursingHomes, kHotels, kSportsBuildings, kShops,   kCulturalBuildings, kIndustry};

int ReadEnergyMark(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    // The label is added to the parent before its fields are read, so it remains in the project
    // even when ReadXml returns 0.
    return CEnergyMark::Create(parent.GetDocument(), parent).ReadXml(element, context);
}

CInputPage& MakeEnergyMark(CInputPage& parent) {
    return CEnergyMark::Create(parent.GetDocument(), parent);
}

// Null both without a document and for a document that has no program context, which lets callers
// handle the two cases with one test.
CAppContext* ContextOf(const IElementDocument* document) {
    return document != nullptr ? document->GetAppContext() : nullptr;
}

int Clamp(int value, int low, int high, int fallback) {
    // Unlike std::clamp, a value out of range goes to the fallback and not to the nearer bound:
    // with range 0 to 3 and fallback 3, the value -1 gives 3. An empty range, with high below low,
    // also gives the fallback.
    return value >= low && value <= high ? value : fallback;
}

} // namespace

const CRuntimeClass CEnergyMark::runtimeClass{"CEnergyMark", 1, &CIncludedZoneRun::runtimeClass,
                                              &CreateObject<CEnergyMark>};

// With neither document nor parent, the clock defaults stay pending until ResolveLinks finds a
// context.
CEnergyMark::CEnergyMark() : CEnergyMark(nullptr, nullptr) {}

// The category of a label made without a project is unknown: its lighting power stays 8.
CEnergyMark::CEnergyMark(IElementDocument* document, CInputPage* parent)
    : CIncludedZoneRun(document, parent, ElementType::EnergyMark) {
    SetName(std::string(kDefaultName));
    outputPath = kDefaultOutputPath;
    values.certificateFile = kDefaultCertificateFile;
    const CProject* project = GetProject();
    if (project != nullptr) {
        // GetCategory brings the category into range, so it can index the table directly.
        values.lightingPower = NormValue::kLightingPower[static_cast<std::size_t>(GetCategory())];
        values.person = project->GetPerson();
    }
    if (document != nullptr) {
        values.company = document->GetCompanyName();
        // The project's person comes first; the document's user name fills in when the project has
        // none or there is no project.
        if (values.person.empty()) {
            values.person = document->GetUserName();
        }
    }
    if (CAppContext* context = ContextOf(document)) {
        const CTime now = context->Clock().Now();
        values.airtightnessDate = now;
        TakeClockDefaults(now);
        const auto& current = context->State<CMunicipalities>().current.GetEntries();
        // The first entry of the current table serves as the starting choice. The pointer refers
        // into the program's table, which therefore has to outlive the label.
        values.municipality = current.empty() ? nullptr : &current.front();
    } else {
        clockDefaultsPending = true;
    }
}

// The three years before this one, and today for every assessment.
void CEnergyMark::TakeClockDefaults(const CTime& now) {
    const int year = now.GetLocal().year;
    for (std::size_t i = 0; i < kMeasuredYears; ++i) {
        // Counts upwards to last year: in 2020, index 0 gives 2017, index 1 gives 2018 and index 2
        // gives 2019.
        values.measuredYears[i] = static_cast<float>(year - 3 + static_cast<int>(i));
    }
    values.assessmentDates.fill(now);
    // Clearing the flag keeps a later ResolveLinks from overwriting years and dates that have been
    // edited since.
    clockDefaultsPending = false;
}

CEnergyMark& CEnergyMark::Create(IElementDocument* document, CInputPage& parent) {
    // Ownership passes to the parent with the unique_ptr; the returned reference is valid as long
    // as the parent keeps the child.
    return parent.AddChild(std::make_unique<CEnergyMark>(document, &parent), -1);
}

CEnergyMark::~CEnergyMark() = default;

int CEnergyMark::GetCategory() const {
    const CProject* project = GetProject();
    // A building type outside the table counts as category 0, so the result can be used as an
    // index without a further check.
    return project != nullptr ? Clamp(project->GetBuildingType(), 0, kBuildingCategoryCount - 1, 0) : 0;
}

std::span<const std::string_view> CEnergyMark::GetSubtypeTexts(int category) {
    if (category < 0 || category >= kBuildingCategoryCount) {
        return {};
    }
    return kSubtypes[static_cast<std::size_t>(category)];
}

std::string_view CEnergyMark::GetBuildingSubtypeText() const {
    const std::span<const std::string_view> texts = GetSubtypeTexts(GetCategory());
    const int subtype = values.buildingSubtype;
    return subtype >= 0 && static_cast<std::size_t>(subtype) < texts.size()
               ? texts[static_cast<std::size_t>(subtype)]
               : std::string_view();
}

void CEnergyMark::SetBuildingSubtype(int subtype) {
    const auto count = static_cast<int>(GetSubtypeTexts(GetCategory()).size());
    // Category 1 has two texts, so 0 and 1 are kept while 5 becomes 0. For an empty list the upper
    // bound is -1 and the result is 0 as well.
    values.buildingSubtype = Clamp(subtype, 0, count - 1, 0);
}

void CEnergyMark::SetValues(const CEnergyMarkValues& newValues) {
    // The whole record is copied first and then corrected in place, so the stored values are what
    // the checks below see.
    values = newValues;
    SetBuildingSubtype(values.buildingSubtype);
    values.scale = Clamp(values.scale, EnergyMarkScale::kOld, EnergyMarkScale::kNew2, EnergyMarkScale::kNew2);
    values.buildingCode = Clamp(values.buildingCode, 0, 3, 3);
    // Any value other than 0 counts as 1, here and for the input mode, so later code can compare
    // with 0 or 1.
    values.projectType = values.projectType != 0 ? 1 : 0;
    values.idInputMode = values.idInputMode != 0 ? 1 : 0;
}

void CEnergyMark::ChooseMunicipality(int number) {
    // A direct choice replaces the number still waiting from a loaded record; otherwise a later
    // lookup could put the old municipality back.
    storedChosenNumber.reset();
    // Stored before the lookup, so that the number survives when there is no context or no match.
    values.municipalityNumber = number;
    CAppContext* context = ContextOf(GetDocument());
    values.municipality = context != nullptr ? FindMunicipality(*context, number, GetDocument()) : nullptr;
    if (values.municipality != nullptr) {
        // The entry found may carry another number than the one asked for, after a renumbering;
        // the stored number has to agree with the entry.
        values.municipalityNumber = values.municipality->GetNumber();
    }
}

// The category may have changed since the subtype was stored, and a label read apart from the
// document has its municipality still to look up.
void CEnergyMark::ResolveLinks() {
    CIncludedZoneRun::ResolveLinks();
    SetBuildingSubtype(values.buildingSubtype);
    TakeStoredMunicipality();
    // Both conditions are needed: without a context there is no clock, and without the flag the
    // label already has its years and dates.
    if (CAppContext* context = ContextOf(GetDocument()); context != nullptr && clockDefaultsPending) {
        TakeClockDefaults(context->Clock().Now());
    }
}

int CEnergyMark::UsesStandardValues() const {
    return 1;
}

int CEnergyMark::GetStandardFlag() const {
    return 1;
}

// Each check reports once; the measured years stop at the first empty total.
int CEnergyMark::Validate(CErrorList& errors, int mode) {
    if (mode != 2) {
        return 0;
    }
    using namespace EnergyMarkMessage;
    // Results are combined with a bitwise or, so each check still runs after an earlier one has
    // failed and the user gets the messages together.
    int reported = 0;
    // The input mode selects which identification is required: mode 0 the municipality, property
    // numbers and postal address, the other mode the cadastre ids. With no identification given,
    // neither set is checked.
    if (values.idInputGiven != 0 && values.idInputMode == 0) {
        reported |= ReportIf(values.municipality == nullptr, *this, errors, kNoMunicipality);
        // Zero stands for "not filled in", so the exact comparison with 0 is intended here and in
        // the checks below.
        reported |= ReportIf(values.gNumber == 0.0f, *this, errors, kNoFarmNumber);
        reported |= ReportIf(values.bNumber == 0.0f, *this, errors, kNoUseNumber);
        reported |= ReportIf(values.zipNumber == 0.0f, *this, errors, kNoZipNumber);
        reported |= ReportIf(values.postPlace.empty(), *this, errors, kNoPostPlace);
        reported |= ReportIf(values.address.empty(), *this, errors, kNoAddress);
    } else if (values.idInputGiven != 0) {
        // One id equal to 0 is enough, and a single message covers the whole set.
        const bool missing = std::ranges::any_of(values.cadastreIds, [](std::int64_t id) { return id == 0; });
        reported |= ReportIf(missing, *this, errors, kNoCadastreIds);
    }
    if (values.measuredGiven != 0) {
        // When the measurements are marked incomplete, the first year alone must have a total.
        // Totals of 100, 0 and 0 then pass, while a complete set with the same totals gives one
        // message, for the second year.
        const std::size_t years = values.measuredIncomplete != 0 ? 1 : kMeasuredYears;
        for (std::size_t year = 0; year < years; ++year) {
            if (values.measuredAmounts[year][kMeasuredTotal] == 0.0f) {
                reported |= ReportIf(true, *this, errors, kNoMeasuredTotal);
                break;
            }
        }
    }
    return reported;
}

void CEnergyMark::RegisterXmlReader(CElementXmlReaders& readers) {
    // The reader is registered for the label's tag under a project element, with the tag taken
    // from the shared element table instead of being repeated here.
    readers.Register(ElementType::Project, kElementTypes[ElementType::EnergyMark].xmlTag, &ReadEnergyMark);
}

void CEnergyMark::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::EnergyMark, &MakeEnergyMark);
}
