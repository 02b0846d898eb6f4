// evaluation/EnergyCertificate.cpp: escaping, balancing, the input table, the line writer and the
// file's encoding of the energy certificate.
#include "evaluation/EnergyCertificate.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "ui/UserFileWrites.h"

#include <array>
#include <cmath>

namespace {

// Turns label data into the text and bytes of the certificate file. A caller escapes its texts,
// balances the carrier shares in the number record, and walks the input table to learn element,
// format and grouping for each position. CCertificateLines gathers the resulting elements as UTF-8
// lines that end in a bare LF. SaveCertificateFile then has the finished text encoded as UTF-16
// and hands the bytes to the checked target. A null format in the table marks a position whose
// value is text.
constexpr const char* kText = nullptr;

// Each row's position equals its index, and the share groups below use the same positions. A group
// opened by one row must be closed by a later one: "Driftstider" opens before 32 and closes after
// 38, "BehovLevertOlje" opens before 62 and closes after 64. In printf, "%0.f" has an empty
// precision, which counts as 0, so it prints whole numbers just as "%.0f" does.
constexpr CCertificateInput kInputs[] = {
    {0, "Bygningskategori", 6, kText},
    {1, "BygningskategoriId", 6, "%0.f"},
    {2, "Bygningstype", 6, kText},
    {3, "Byggear", 6, "%.0f"},
    {4, "M2Yttervegger", 6, "%.0f"},
    {5, "M2Tak", 6, "%.0f"},
    {6, "M2Gulv", 6, "%.0f"},
    {7, "M2VinduDorGlass", 6, "%.0f"},
    {8, "BRAOppvarmet", 6, "%.0f"},
    {9, "BRA", 6, "%.0f"},
    {10, "M3OppvarmetLuft", 6, "%.0f"},
    {11, "UYttervegger", 6, "%.2f"},
    {12, "UTak", 6, "%.2f"},
    {13, "UGulv", 6, "%.2f"},
    {14, "UVinduer", 6, "%.2f"},
    {15, "ArealAndelVinduDorGlass", 6, "%.1f"},
    {16, "NormalisertKuldebro", 6, "%.2f"},
    {17, "NormalisertVarmekapasitet", 6, "%.1f"},
    {18, "Lekkasjetall", 6, "%.2f"},
    {19, "LekkasjetallDatoMaling", 6, kText},
    {20, "TempVirkningsgradVarmegjenvinner", 6, "%.2f"},
    {21, "TempVirkningsgradVarmegjenvinnerFrostsikring", 6, "%.2f"},
    {22, "VifteeffektLuftmengderIDriftstiden", 6, "%.2f"},
    {23, "VifteeffektLuftmengderUtenforDriftstiden", 6, "%.2f"},
    {24, "VentilasjonsluftmengdeIDriftstidenGjSn", 6, "%.2f"},
    {25, "SystemvirkningsgradOppvarmingssystemet", 6, "%.2f"},
    {26, "EffektRomoppvarmingVentilasjonsvarme", 6, "%.0f"},
    {27, "SettpunkttemperaturOppvarming", 6, "%.1f"},
    {28, "KjolefaktorKjolesystemetGjSn", 6, "%.2f"},
    {29, "SettpunkttemperaturKjoling", 6, "%.1f"},
    {30, "EffektRomkjolingVentilasjonskjoling", 6, "%.0f"},
    {31, "SpesifikkPumpeeffekt", 6, "%.2f"},
    {32, "Ventilasjon", 8, kText, "Driftstider"},
    {33, "Oppvarming", 8, kText},
    {34, "Kjoling", 8, "%.0f"},
    {35, "Lys", 8, kText},
    {36, "Utstyr", 8, kText},
    {37, "Varmtvann", 8, kText},
    {38, "Personer", 8, kText, {}, "Driftstider"},
    {39, "SpesifiktEffektbehovBelysningIDriftstiden", 6, "%.2f"},
    {40, "SpesifiktVarmetilskuddBelysningIDriftstiden", 6, "%.2f"},
    {41, "SpesifiktEffektbehovUtstyrIDriftstiden", 6, "%.2f"},
    {42, "SpesifiktVarmetilskuddUtstyrIDriftstiden", 6, "%.2f"},
    {43, "SpesifiktEffektbehovVarmtvannIDriftstiden", 6, "%.2f"},
    {44, "VarmetilskuddVarmtvannIDriftstiden", 6, "%.2f"},
    {45, "VarmetilskuddPersonerIDriftstiden", 6, "%.2f"},
    {46, "SolfaktorVinduSolskjerming", 6, "%.2f"},
    {47, "KarmfaktorGjSn", 6, "%.2f"},
    {48, "Solskjermingsfaktor", 6, "%.2f"},
    {49, "Oppvarmingssystem", 6, kText},
    {50, "Varmefordelingssystem", 6, kText},
    {51, "VarmekildeVarmepumpeOgFordeling", 5, kText},
    {52, "Solskjerming", 6, kText},
    {53, "el_er_andel_energi_oppv_ventilasjon", 8, "%.2f", "BehovLevertElektrisitet"},
    {54, "el_hp_andel_energi_oppv_ventilasjon", 8, "%.2f"},
    {55, "el_Tsol_andel_energi_oppv_ventilasjon", 8, "%.2f"},
    {56, "el_er_andel_energi_tappevann_varme", 8, "%.2f"},
    {57, "el_hp_andel_energi_tappevann_varme", 8, "%.2f"},
    {58, "el_Tsol_andel_energi_tappevann_varme", 8, "%.2f"},
    {59, "systemvirkningsgrad_elektrisk_varmesyst", 8, "%.2f"},
    {60, "effektfaktor_varmepumpeanlegg", 8, "%.2f"},
    {61, "systemvirkningsgrad_solfanger_termisk", 8, "%.2f", {}, "BehovLevertElektrisitet"},
    {62, "olje_andel_energi_oppv_ventilasjon", 8, "%.2f", "BehovLevertOlje"},
    {63, "olje_andel_energi_tappevann_varme", 8, "%.2f"},
    {64, "systemvirkningsgrad_olje_varmesyst", 8, "%.2f", {}, "BehovLevertOlje"},
    {65, "gass_andel_energi_oppv_ventilasjon", 8, "%.3f", "BehovLevertGass"},
    {66, "gass_andel_energi_tappevann_varme", 8, "%.2f"},
    {67, "systemvirkningsgrad_gass_varmesyst", 8, "%.2f", {}, "BehovLevertGass"},
    {68, "fjernvarme_andel_energi_oppv_ventilasjon", 8, "%.3f", "BehovLevertFjernvarme"},
    {69, "fjernvarme_andel_energi_tappevann_varme", 8, "%.2f"},
    {70, "systemvirkningsgrad_fjernvarme_varmesyst", 8, "%.2f", {}, "BehovLevertFjernvarme"},
    {71, "bio_andel_energi_oppv_ventilasjon", 8, "%.2f", "BehovLevertBiobrensel"},
    {72, "bio_andel_energi_tappevann_varme", 8, "%.2f"},
    {73, "systemvirkningsgrad_bio_varmesyst", 8, "%.2f", {}, "BehovLevertBiobrensel"},
    {74, "annet_andel_energi_oppv_ventilasjon", 8, "%.2f", "BehovLevertAndreEnergivarer"},
    {75, "annet_andel_energi_tappevann_varme", 8, "%.2f"},
    {76, "systemvirkningsgrad_annet_varmesyst", 8, "%.2f", {}, "BehovLevertAndreEnergivarer"},
    {77, "KlimastasjonKilde", 6, kText},
    {78, "DatoBeregning", 6, kText},
    {79, "FriBeskrivelse", 6, kText},
};

// The heating and ventilation shares, and the tap-water shares, each in the order whose first
// share above 0 takes what rounding missed.
constexpr std::array<std::array<std::size_t, 8>, 2> kShareGroups{
    {{53, 54, 55, 62, 65, 68, 71, 74}, {56, 57, 58, 63, 66, 69, 72, 75}}};

// Characters that XML 1.0 does not allow in a document, whatever their escaping.
bool IsForbiddenInXml(char c) {
    // Where char is signed, the bytes of a UTF-8 letter such as "ø" are negative and would pass as
    // below 0x20. The cast keeps them out of the forbidden range.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

void AppendUnit(std::vector<std::uint8_t>& bytes, char16_t unit) {
    // Low byte first makes the output little-endian on any machine: U+FEFF becomes FF FE.
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
}

} // namespace

std::string EscapeCertificateText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the source means that the ampersands of the inserted entities are not escaped
    // again. Calling this twice on the same text would do so, so a value must be escaped exactly
    // once before it goes to the line writer.
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            if (!IsForbiddenInXml(c)) {
                out += c;
            }
        }
    }
    return out;
}

void BalanceCarrierShares(std::span<float> numbers) {
    if (numbers.size() <= kShareGroups[0].back()) {
        return;
    }
    for (const auto& group : kShareGroups) {
        // Each group is summed and corrected by itself, because heating and tap water each have to
        // be covered in full by their own carriers.
        float sum = 0.0f;
        for (const std::size_t position : group) {
            // Adding 0.5 before truncating rounds a non-negative share half up: 0.333 gives 33.3,
            // then 33.8, then 33, and so 0.33. The sum is taken over the rounded values, since
            // those are what the file will show.
            numbers[position] = std::trunc(numbers[position] * 100.0f + 0.5f) / 100.0f;
            sum += numbers[position];
        }
        // The comparison is exact. A sum that misses 1 merely by float error goes on to the
        // correction, which is then too small to show in two or three decimals.
        if (sum == 1.0f) {
            continue;
        }
        for (const std::size_t position : group) {
            if (numbers[position] > 0.0f) {
                // Three shares of 0.333 round to 0.33 and sum to 0.99, so the first becomes 0.34.
                // The correction can also be negative: 0.126, 0.126 and 0.748 round to 0.13, 0.13
                // and 0.75, and the first drops to 0.12. A group without a positive share stays as
                // it is.
                numbers[position] += 1.0f - sum;
                break;
            }
        }
    }
}

std::span<const CCertificateInput> GetCertificateInputs() {
    // The span points at a static table, so it stays valid for the whole run of the program.
    return kInputs;
}

void CCertificateLines::Line(int indent, std::string_view line) {
    // The indent must not be negative, as the cast would turn it into an enormous count. The line
    // itself is appended unescaped.
    text.append(static_cast<std::size_t>(indent), ' ');
    text += line;
    text += '\n';
}

void CCertificateLines::Start(int indent, std::string_view tag) {
    std::string line = "<";
    line += tag;
    line += '>';
    Line(indent, line);
}

void CCertificateLines::End(int indent, std::string_view tag) {
    // The writer keeps no record of open elements. The caller has to close them in reverse order,
    // with the same tag and indent as in Start.
    std::string line = "</";
    line += tag;
    line += '>';
    Line(indent, line);
}

void CCertificateLines::Value(int indent, std::string_view tag, std::string_view value) {
    // The tag is copied into a string because a string_view cannot be joined to one with the plus
    // operator.
    const std::string name(tag);
    Line(indent, "<" + name + ">" + std::string(value) + "</" + name + ">");
}

void CCertificateLines::Number(int indent, std::string_view tag, const char* format, double value) {
    // printf would write "nan" or "inf" for such a value, hence the test before formatting. The
    // format must hold exactly one floating-point conversion, so table rows with a null format
    // belong in Value instead.
    Value(indent, tag, FormatString(format, std::isfinite(value) ? value : 0.0));
}

void CCertificateLines::Nil(int indent, std::string_view tag, std::string_view gap) {
    const std::string name(tag);
    // The gap has to contain white space, or the attribute would run into the tag name. The xsi
    // prefix must be declared on an enclosing element for the document to be well-formed with
    // namespaces.
    Line(indent, "<" + name + std::string(gap) + "xsi:nil=\"true\"></" + name + ">");
}

std::vector<std::uint8_t> EncodeCertificateFile(std::string_view text) {
    const std::u16string units = Utf8ToUtf16(text);
    std::vector<std::uint8_t> bytes;
    // Two bytes per unit, and 64 more for the byte-order mark and the first 31 added carriage
    // returns. A longer text merely makes the vector grow.
    bytes.reserve(2 * units.size() + 64);
    AppendUnit(bytes, u'\xFEFF');
    for (const char16_t unit : units) {
        // Line breaks are expected as bare LF, the way CCertificateLines writes them. The text "a"
        // with a line break becomes FF FE 61 00 0D 00 0A 00.
        if (unit == u'\n') {
            AppendUnit(bytes, u'\r');
        }
        // Comparing single units is enough here: halves of a surrogate pair lie in D800 to DFFF
        // and cannot be mistaken for U+00A0.
        AppendUnit(bytes, unit == u'\u00A0' ? u' ' : unit);
    }
    return bytes;
}

bool SaveCertificateFile(const CCheckedFile& target, std::string_view text, std::string& error) {
    // The bytes are complete in memory before the target is touched, so encoding cannot leave a
    // half-written file.
    const std::vector<std::uint8_t> bytes = EncodeCertificateFile(text);
    return target.Write(bytes, error);
}
