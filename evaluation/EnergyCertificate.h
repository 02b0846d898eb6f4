// evaluation/EnergyCertificate.h: the parts of the energy certificate's XML file that need no label:
// escaping, the balancing of the carrier shares, the fixed tables of elements, the line writer
// and the file's encoding.
#pragma once

#include "ui/FileKind.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCheckedFile;

class CEnergyMark;
struct CTimeFields;

// A text value as the file takes it: "&", ">", "<", "'" and '"' as their entities, and the control
// characters that XML 1.0 forbids (all below U+0020 but tab, LF and CR) left out.
std::string EscapeCertificateText(std::string_view text);

// The heating and tap-water shares of the carrier block (positions 53-76 of the record) each
// rounded to 0.01; what the rounded shares of a group miss of 1 goes to its first share above 0.
void BalanceCarrierShares(std::span<float> numbers);

// One input value of the certificate: the record position, its element, the indent, the printf
// format of the float (none: the escaped text of the position), and the group opened before it
// and closed after it (indent 6).
struct CCertificateInput {
    int position;
    std::string_view tag;
    int indent;
    const char* format;
    std::string_view opens = {};
    std::string_view closes = {};
};
// The input values in their order, positions 0-79.
std::span<const CCertificateInput> GetCertificateInputs();

// The elements of the results.
inline constexpr std::string_view kNetEnergyTags[] = {"Romoppvarming",
                                                      "Ventilasjonsvarme",
                                                      "Varmtvann",
                                                      "Vifter",
                                                      "Pumper",
                                                      "Belysning",
                                                      "TekniskUtstyr",
                                                      "Romkjoling",
                                                      "Ventilasjonskjoling",
                                                      "TotaltNettoEnergibehov"};
struct CMeasuredTag {
    std::string_view tag;
    const char* format;
};
inline constexpr CMeasuredTag kMeasuredTags[] = {
    {"Elektrisitet_kWh", "%.0f"}, {"Olje_liter", "%.0f"},    {"Gass_Sm3", "%.1f"},
    {"Fjernvarme_kWh", "%.0f"},   {"Biobrensel_Kg", "%.0f"}, {"AnnenEnergivare_kWh", "%.0f"},
    {"Totalt_kWh", "%.0f"}};
inline constexpr std::string_view kExpectedGroupTags[] = {"LevertEnergi", "PrimaerenergiBehov", "CO2Utslipp",
                                                          "EnergipolitiskVektetLevertEnergi"};
inline constexpr std::string_view kExpectedCarrierTags[] = {
    "Elektrisitet", "Olje", "Gass", "Fjernvarme", "Biobrensel", "AnnenEnergivare", "Totalt"};
// The technical assessments: whether assessed, whether the report was uploaded, its date.
struct CAssessmentTags {
    std::string_view assessed;
    std::string_view uploaded;
    std::string_view date;
};
inline constexpr CAssessmentTags kAssessmentTags[] = {
    {"Kjel", "KjelvurderingOpplastet", "KjelDato"},
    {"Varme", "VarmevurderingOpplastet", "VarmeDato"},
    {"Kjol", "KjolvurderingOpplastet", "KjolDato"},
    {"Ventilasjon", "VentilasjonvurderingOpplastet", "VentilasjonDato"}};
inline constexpr std::string_view kCadastreIdTags[] = {
    "MatrikkelEnhetsIdentId", "ByggIdentId", "BruksenhetsIdentId", "AdresseIdentId", "VegAdresseIdentId"};

// The document's text, one element per line ('\n'), each indented by spaces.
class CCertificateLines {
public:
    void Line(int indent, std::string_view text);
    void Start(int indent, std::string_view tag);
    void End(int indent, std::string_view tag);
    // The value as it stands (already escaped or formatted).
    void Value(int indent, std::string_view tag, std::string_view value);
    // A float in `format`; one that is not finite is written as 0.
    void Number(int indent, std::string_view tag, const char* format, double value);
    // The empty element with xsi:nil="true"; `gap` is the space between the tag and the attribute.
    void Nil(int indent, std::string_view tag, std::string_view gap = " ");
    const std::string& Text() const { return text; }

private:
    std::string text;
};

// The whole document of `label`'s certificate, made `today`.
std::string FormatCertificateXml(const CEnergyMark& label, const CTimeFields& today);

// The root element of the certificate's document, which tells a certificate file.
inline constexpr std::string_view kCertificateRoot = "Enheter";
inline constexpr CFileKind kCertificateFileKind =
    FileKindOfXmlRoot("en XML-fil for energimerking", kCertificateRoot);

// The file's bytes: byte-order mark and UTF-16LE, every line break as CR LF, every no-break
// space as a plain space.
std::vector<std::uint8_t> EncodeCertificateFile(std::string_view text);
// Writes them at the checked `target` (CCheckedFile::Write): false, the old file kept, when it failed.
bool SaveCertificateFile(const CCheckedFile& target, std::string_view text, std::string& error);
