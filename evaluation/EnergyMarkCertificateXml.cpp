// evaluation/EnergyMarkCertificateXml.cpp: the energy label's certificate as the XML file that the
// national label service takes in.
#include "evaluation/EnergyMark.h"

#include "evaluation/EnergyCertificate.h"
#include "evaluation/Municipality.h"
#include "model/CertificateRecord.h"
#include "model/ElementDocument.h"
#include "platform/AppContext.h"
#include "platform/Numbers.h"
#include "platform/ProgramVersion.h"
#include "ui/SaveFailureText.h"

#include <cerrno>

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"Unicode\"?>";
// Begins with the space after the root's name and ends with the bracket that closes the tag, so
// RootStart adds neither.
constexpr std::string_view kRootAttributes = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
// Indexed by values.buildingCode, so the order is fixed: code 2 gives ENERGIREGLER 2010. The range
// check in WriteBuildingCode repeats the count of four and has to follow any change here.
constexpr std::string_view kBuildingCodes[] = {"ENERGIREGLER 1997", "ENERGIREGLER 2007", "ENERGIREGLER 2010",
                                               "ENERGIREGLER 2016"};
// Pads day and month to two digits, 05.03.2024, where the record's own date text at position 78
// has 5.3.2024.
constexpr const char* kDateFormat = "%02d.%02d.%d";

std::string_view TrueFalse(bool value) {
    return value ? "true" : "false";
}

std::string FormatDate(const CTime& time) {
    const CTimeFields t = time.GetLocal();
    return FormatString(kDateFormat, t.day, t.month, t.year);
}

// The root element's start tag, built by appending: g++ 12 at -O3 takes a literal before a
// temporary string for an overflow.
std::string RootStart() {
    std::string start = "<";
    start += kCertificateRoot;
    start += kRootAttributes;
    return start;
}

// Gives 0 for a building without area, so that no infinite value reaches the file.
float PerArea(float value, float area) {
    return area > 0.0f ? value / area : 0.0f;
}

// What the certificate needs beyond the record, gathered once; the label writes it line by line.
class CCertificateWriter {
public:
    // Holds references to the label and its values rather than copies, so the label must outlive
    // the writer.
    CCertificateWriter(const CEnergyMark& label, const CTimeFields& today)
        : label(label), v(label.GetValues()), numbers(label.GetCertificateNumbers()),
          texts(label.GetCertificateTexts()), today(today) {}

    // Builds the whole document in memory, from the root's start tag to its end tag. The record is
    // read as it stands, so FillCertificateRecord has to run first and the label's results must
    // already be computed. The order of the calls is the order of the elements in the file, and
    // each Start needs its End with the same indent and tag.
    std::string Write() {
        out.Line(0, kDeclaration);
        out.Line(0, RootStart());
        out.Start(2, "Enhet");
        // Without given identification the address block is left out entirely, not written with
        // empty elements.
        if (v.idInputGiven != 0) {
            WriteAddresses();
        }
        out.Start(4, "Inngangsverdi");
        WriteInputs();
        WriteSoftwareAndAdviser();
        out.End(4, "Inngangsverdi");
        out.Start(4, "Beregningsresultat");
        WriteResults();
        out.End(4, "Beregningsresultat");
        out.End(2, "Enhet");
        out.End(0, kCertificateRoot);
        return out.Text();
    }

private:
    // An id of zero or below counts as not given and is written in the nil form, never as 0.
    void IdOrNil(int indent, std::string_view tag, std::int64_t id) {
        if (id > 0) {
            out.Value(indent, tag, std::to_string(id));
        } else {
            out.Nil(indent, tag);
        }
    }

    // For the numbers that may be missing: zero and below become nil, whereas GNr and BNr are
    // written as numbers whatever they hold.
    void NumberOrNil(int indent, std::string_view tag, float value) {
        if (value > 0.0f) {
            out.Number(indent, tag, "%.0f", value);
        } else {
            out.Nil(indent, tag);
        }
    }

    void WriteAddresses() {
        out.Start(4, "Adresser");
        out.Start(6, "BygningsAdresse");
        out.Start(8, "MatrikkelInfo");
        // kCadastreIdTags and v.cadastreIds run in parallel; a change of order in one needs the
        // same in the other.
        for (std::size_t k = 0; k < kCadastreIdCount; ++k) {
            IdOrNil(10, kCadastreIdTags[k], v.cadastreIds[k]);
        }
        out.End(8, "MatrikkelInfo");
        out.Start(8, "AdresseInfo");
        // The number is padded to four digits, so 301 is written as 0301; with no municipality
        // chosen the element holds 0000.
        const int municipality = v.municipality != nullptr ? v.municipality->GetNumber() : 0;
        out.Value(10, "KommuneNr", FormatString("%04d", municipality));
        out.Number(10, "GNr", "%.0f", v.gNumber);
        out.Number(10, "BNr", "%.0f", v.bNumber);
        NumberOrNil(10, "SNr", v.sNumber);
        NumberOrNil(10, "FNr", v.fNumber);
        // Text typed by the user goes through EscapeCertificateText, since characters such as &
        // and < would otherwise break the XML.
        out.Value(10, "Gateadresse", EscapeCertificateText(v.address));
        // Postal codes are held as a number, so the leading zero is put back here: 150 becomes
        // 0150.
        out.Number(10, "Postnummer", "%04.0f", v.zipNumber);
        out.Value(10, "PostSted", EscapeCertificateText(v.postPlace));
        IdOrNil(10, "BygningsNr", v.buildingNumber);
        // The service takes the nil form of this one as it has always been written.
        if (v.unitNumber.empty()) {
            out.Nil(10, "BoligNr", "  ");
        } else {
            out.Value(10, "BoligNr", EscapeCertificateText(v.unitNumber));
        }
        out.Value(10, "BygningsbeskrivelseFritekst", EscapeCertificateText(v.sectionDescription));
        out.Value(10, "Created", FormatString(kDateFormat, today.day, today.month, today.year));
        out.End(8, "AdresseInfo");
        out.End(6, "BygningsAdresse");
        out.End(4, "Adresser");
    }

    void WriteInputs() {
        // The table from GetCertificateInputs decides the order, tags, indents and formats. A
        // group may open at one entry and close at a later one, so opens and closes have to
        // balance over the whole table, not within an entry.
        for (const CCertificateInput& input : GetCertificateInputs()) {
            if (!input.opens.empty()) {
                out.Start(6, input.opens);
            }
            WriteInput(input);
            if (!input.closes.empty()) {
                out.End(6, input.closes);
            }
            // The building code and the assessments have no table entries of their own. They
            // follow the entry at position 3, after any group it closes, so a table without that
            // position would drop both blocks.
            if (input.position == 3) {
                WriteBuildingCode();
                WriteAssessments();
            }
        }
    }

    void WriteInput(const CCertificateInput& input) {
        const auto at = static_cast<std::size_t>(input.position);
        // A null format marks a text entry: the position then counts in the texts, otherwise in
        // the numbers. The same position can therefore mean two different things.
        if (input.format == nullptr) {
            out.Value(input.indent, input.tag, EscapeCertificateText(texts[at]));
            return;
        }
        float value = numbers[at];
        // A building without windows or doors still gives the service a frame factor.
        if (at == CertificateField::kWindowFrameShare && value == 0.0f &&
            numbers[CertificateField::kWindowDoorArea] == 0.0f) {
            // Changes only the value written; the record keeps its 0. A building that has windows
            // or doors and a frame share of 0 is written with 0.
            value = 0.1f;
        }
        out.Number(input.indent, input.tag, input.format, value);
    }

    void WriteBuildingCode() {
        const bool isNew = v.projectType == 1;
        out.Start(6, "ByggTypeTEK");
        out.Value(8, "NyEksisterendeBygg", isNew ? "Nybygg" : "Eksisterende");
        // The code is checked before it is used as an index. An existing building, or a new one
        // with a code outside 0 to 3, gets an empty TekStandard element.
        const bool knownCode = v.buildingCode >= 0 && v.buildingCode < 4;
        out.Value(8, "TekStandard",
                  isNew && knownCode ? kBuildingCodes[static_cast<std::size_t>(v.buildingCode)] : "");
        out.End(6, "ByggTypeTEK");
    }

    void WriteAssessments() {
        // Each flag depends on the one before: without a given technical check every assessment is
        // written as false, and one marked done but not assessed is written as not uploaded and
        // without a date.
        const bool given = v.techCheckGiven != 0;
        out.Start(4, "Energivurdering");
        out.Value(6, "Pliktig", TrueFalse(given));
        for (std::size_t k = 0; k < kAssessmentCount; ++k) {
            const bool assessed = given && v.assessed[k] != 0;
            const bool done = assessed && v.assessmentDone[k] != 0;
            out.Value(6, kAssessmentTags[k].assessed, TrueFalse(assessed));
            out.Value(6, kAssessmentTags[k].uploaded, TrueFalse(done));
            // A missing date is an empty element here, not the nil form used for missing ids.
            out.Value(6, kAssessmentTags[k].date, done ? FormatDate(v.assessmentDates[k]) : std::string());
        }
        out.End(4, "Energivurdering");
    }

    void WriteSoftwareAndAdviser() {
        out.Start(6, "Programvare");
        out.Value(8, "Applikasjon", "TERVAK");
        out.Number(8, "Versjon", "%.3f", static_cast<float>(kProgramVersion));
        out.Value(8, "Produsent", "Ulvetrakt");
        out.Value(8, "FriBeskrivelse", "Dynamisk timesberegning");
        out.End(6, "Programvare");
        out.Start(6, "Energiradgiver");
        out.Value(8, "Selskap", EscapeCertificateText(v.company));
        out.Value(8, "Navn", EscapeCertificateText(v.person));
        out.End(6, "Energiradgiver");
    }

    void WriteResults() {
        const CEnergyMarkResults& r = label.GetResults();
        // This area includes the unheated floor area, which TurnSumsIntoQuantities adds as its
        // last step, so the net energy per m² is spread over the total.
        const float area = numbers[CertificateField::kArea];
        out.Start(6, "NettoEnergibudsjettPrKvm");
        const auto& net = label.GetBuildingTotals().netEnergy;
        // The loop runs over the net energy items, so kNetEnergyTags needs a tag for each of them,
        // in the same order.
        for (std::size_t k = 0; k < net.size(); ++k) {
            out.Number(8, kNetEnergyTags[k], "%.1f", PerArea(net[k], area));
        }
        out.End(6, "NettoEnergibudsjettPrKvm");
        out.Number(6, "LevertEnergiNormalisertKlima", "%.0f", r.deliveredTotal);
        out.Number(6, "LevertEnergiSpesifiktNormalisertKlima", "%.2f", r.specificDelivered);
        out.Number(6, "LevertEnergiOppvarmingVarmtvannNormalisertKlima", "%.0f", r.deliveredHeating);
        out.Number(6, "LevertEnergiPrKvmLokaltKlima", "%.2f", r.localSpecificDelivered);
        out.Number(6, "LevertEnergiLokaltKlima", "%.0f", r.localDeliveredTotal);
        WriteMeasured();
        out.Start(6, "ForventetLevertEnergi");
        // Primary energy and the politically weighted energy take the delivered values.
        for (std::size_t group = 0; group < std::size(kExpectedGroupTags); ++group) {
            // Chosen by index: the CO2 tag has to stay third in kExpectedGroupTags, or the
            // emissions would be written under another group's name.
            const auto& amounts = group == 2 ? r.co2ByGroup : r.deliveredByGroup;
            out.Start(8, kExpectedGroupTags[group]);
            for (std::size_t k = 0; k < kCarrierGroupCount; ++k) {
                out.Number(10, kExpectedCarrierTags[k], "%.0f", amounts[k]);
            }
            out.End(8, kExpectedGroupTags[group]);
        }
        out.End(6, "ForventetLevertEnergi");
        out.Number(6, "SumElOljeGass", "%.2f", r.heatingGradeShare);
    }

    // Amounts that are not given are written as 0, so the elements are present in either case.
    void WriteAmounts(int indent, std::size_t year, bool given) {
        for (std::size_t k = 0; k < kMeasuredAmounts; ++k) {
            out.Number(indent, kMeasuredTags[k].tag, kMeasuredTags[k].format,
                       given ? v.measuredAmounts[year][k] : 0.0f);
        }
    }

    void WriteMeasured() {
        // Measured energy takes one of two forms. Incomplete measurements put the first year's
        // amounts in MaltEnergi and end there; otherwise MaltEnergi holds zeros and the amounts
        // follow year by year in MaltEnergiPrAar.
        const bool given = v.measuredGiven != 0;
        out.Start(6, "MaltEnergi");
        WriteAmounts(8, 0, given && v.measuredIncomplete != 0);
        out.End(6, "MaltEnergi");
        // Tests the incomplete flag alone, so the yearly block is also left out when the flag is
        // set but no measurements are given.
        if (v.measuredIncomplete != 0) {
            return;
        }
        out.Start(6, "MaltEnergiPrAar");
        for (std::size_t year = 0; year < kMeasuredYears; ++year) {
            // The tags count from 1 while the arrays count from 0: Aar1 holds measuredAmounts[0].
            // Without measurements the years are still written, with a nil year and zero amounts.
            const std::string tag = "Aar" + std::to_string(year + 1);
            out.Start(8, tag);
            if (given) {
                out.Number(10, "Aar", "%.0f", v.measuredYears[year]);
            } else {
                out.Nil(10, "Aar");
            }
            WriteAmounts(10, year, given);
            out.End(8, tag);
        }
        out.End(6, "MaltEnergiPrAar");
    }

    const CEnergyMark& label;
    const CEnergyMarkValues& v;
    std::span<const float, kCertificateNumberCount> numbers;
    std::span<const std::string, kCertificateTextCount> texts;
    CTimeFields today;
    // Collects the lines of one document. Write never clears it, so each document needs a new
    // writer.
    CCertificateLines out;
};

} // namespace

// The caller passes the date, so the text depends on the label and that date and not on a clock
// read here.
std::string FormatCertificateXml(const CEnergyMark& label, const CTimeFields& today) {
    return CCertificateWriter(label, today).Write();
}

// A file that cannot be written keeps its previous version and says so, and why.
void CEnergyMark::WriteCertificateXml() {
    const CCheckedFile* checked = GetCheckedOutput(kCertificateFileKind);
    // The path serves the messages below; when there is no checked output, the file name from the
    // label's values stands in for it.
    const std::string file =
        checked != nullptr ? checked->GetPath().string() : GetResultPath(values.certificateFile);
    std::string error;
    const CAppContext* app = GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr;
    const CTimeFields today = (app != nullptr ? app->Clock().Now() : CTime()).GetLocal();
    // With no checked output the condition stops at its first part: no XML is built, nothing is
    // saved, and the failure is reported with cause 0.
    if (checked == nullptr || !SaveCertificateFile(*checked, FormatCertificateXml(*this, today), error)) {
        // errno is read before anything else, because building the message can change it.
        const int cause = checked != nullptr ? errno : 0;
        ReportOutputFailure(
            kCertificateFileKind,
            SaveFailureMessage(FormatString("Kan ikke opprette XML-filen (%s)", file.c_str()), cause, file));
        return;
    }
    ShowRunMessage(FormatString("Data for energimerking er lagret i %s", file.c_str()),
                   MessageIcon::Information);
}
