// envelope/WindowReports.cpp: the window in the reports: its input table, key figures, certificate figures
// and heat-loss sum.
#include "envelope/Window.h"

#include "envelope/EnvelopeFigures.h"
#include "envelope/Wall.h"
#include "model/CertificateRecord.h"
#include "model/InputRows.h"
#include "model/ZoneRunState.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"

#include <cstddef>

namespace {

// The user's own values stand in the place of an item's name.
constexpr std::string_view kOwnValue = "Egendefinert";

// What the certificate says of a window whose variable shading is drawn automatically.
constexpr const char* kAutomaticShading = "AUTOMATISK";

// The summer months, May to August, whose solar factors the key figures use.
constexpr int kMay = 4;
constexpr int kAugust = 7;

std::string OwnOrName(int own, const std::string& name) {
    return own != 0 ? std::string(kOwnValue) : name;
}

// 0 north, 1 east, 2 south, 3 west, for the compass bearing of a wall [degrees].
std::size_t OrientationOf(float direction) {
    if (direction < 45.0f || direction >= 315.0f) {
        return 0;
    }
    if (direction < 135.0f) {
        return 1;
    }
    return direction < 225.0f ? 2 : 3;
}

// A number of the value column, formatted with `format` (one conversion), with a decimal comma.
std::string Number(const char* format, float value) {
    return WithDecimalComma(FormatString(format, static_cast<double>(value)));
}

std::string ProjectionCell(float depth, float distance) {
    return "Dybde : " + Number("%.2f m", depth) + "\nAvstand fra vindu: " + Number("%.2f m", distance);
}

} // namespace

// Only the numbers take the decimal comma: the texts around them and the items' names keep
// their points.
void CWindow::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    const CWindowSize& s = inputs.size;
    const CWindowGlazing& g = inputs.glazing;
    const CWindowShading& h = inputs.shading;
    const CWindowProjections& p = inputs.projections;
    const std::string parentName = GetParent() != nullptr ? GetParent()->GetNameText() : std::string();
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (Vindu(er) på " + parentName + ")");
    rows.AddText("Antall vinduer", FormatString("%d", s.number));
    rows.AddText("Høyde vindu(er)", Number("%.2f m", s.height));
    rows.AddText("Bredde vindu(er)", Number("%.2f m", s.width));
    if (s.frameWidthGiven != 0) {
        rows.AddText("Bredde karm/ramme", Number("%.2f m", s.frameWidth));
    } else {
        rows.AddText("Karm-/ramme faktor", Number("%.2f", s.frameFactor));
    }
    if (g.totalUValueGiven != 0) {
        rows.AddText("Total U-verdi (rute+karm/rammekonstr.)", Number("%.2f W/m²K", g.uValue));
    } else {
        rows.AddText("Karm/rammekonstruksjon", "U-verdi: " + Number("%.2f W/m²K", GetFrameUValue()) +
                                                   "\nKuldebroverdi: " + Number("%.2f W/mK", GetEdgePsi()));
        rows.AddText("Vindustype", OwnOrName(g.ownWindowType, GetWindowTypeName()) +
                                       "\nUverdi: " + Number("%.2f W/m²K", GetPaneUValue()));
    }
    if (h.variable != 0) {
        rows.AddText("Variabel (regulerbar) solskjerming",
                     OwnOrName(h.ownVarShading, GetVarShadingName()) +
                         "\nTotal solfaktor v. maks. skjerming: " + Number("%.2f", GetActiveFactor(0)) +
                         "\nTotal solfaktor v. min. skjerming: " + Number("%.2f", GetInactiveFactor(0)));
        if (h.automatic != 0) {
            rows.AddText("Automatisk regulert avskjerming",
                         "Ja, aktiveres ved " + Number("%.1f W solintensitet", h.autoFlux));
        }
    } else {
        rows.AddText("Konstant (fast) solskjerming",
                     OwnOrName(h.ownConstShading, GetConstShadingName()) +
                         "\nTotal solfaktor: " + Number("%.2f", GetConstFactor(0)));
    }
    if (p.overhang != 0) {
        rows.AddText("Overheng", ProjectionCell(p.depthOverhang, p.distanceOverhang));
    }
    if (p.firstFin != 0) {
        rows.AddText("Vertikalt utspring til venstre",
                     ProjectionCell(p.depthExtensionRight, p.distanceExtensionRight));
    }
    if (p.secondFin != 0) {
        rows.AddText("Vertikalt utspring til høyre",
                     ProjectionCell(p.depthExtensionLeft, p.distanceExtensionLeft));
    }
    results.push_back(rows.MakeTable("Inndata vinduselement"));
}

// Only windows in walls count by orientation, and only after a run that saw them irradiated.
void CWindow::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule>, int) {
    const float area = GetArea();
    AddFigure(keyFigures, KeyFigures::kWindowDoorArea, area);
    AddFigure(keyFigures, KeyFigures::kWindowSolarFactor, area * GetSummerSolarFactor());
    AddFigure(keyFigures, KeyFigures::kWindowFrameShare, area * GetFrameShare());
    const auto* wall = dynamic_cast<const CWall*>(GetParent());
    if (wall != nullptr && runValues.unshadedSum > 0.0f) {
        const std::size_t orientation = OrientationOf(wall->GetDirection());
        AddFigure(keyFigures, KeyFigures::kWindowShadingNorth + orientation, area * GetShadingFactor());
        AddFigure(keyFigures, KeyFigures::kWindowAreaNorth + orientation, area);
    }
    AddFigure(keyFigures, KeyFigures::kWindowDoorU, GetGroupUA());
}

void CWindow::AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string> texts) {
    const float area = GetArea();
    AddFigure(numbers, CertificateField::kWindowDoorArea, area);
    AddFigure(numbers, CertificateField::kWindowSolarFactor, area * GetSummerSolarFactor());
    AddFigure(numbers, CertificateField::kWindowFrameShare, area * GetFrameShare());
    if (runValues.unshadedSum > 0.0f) {
        AddFigure(numbers, CertificateField::kWindowShading, area * GetShadingFactor());
    }
    AddFigure(numbers, CertificateField::kWindowDoorUA, GetGroupUA());
    const CWindowShading& h = inputs.shading;
    if (h.variable == 1 && h.automatic != 0 && CertificateField::kShadingControl < texts.size()) {
        texts[CertificateField::kShadingControl] = kAutomaticShading;
    }
}

void CWindow::AddUA(std::span<float, 4> sums) {
    sums[HeatLossGroup::kWindowsAndDoors] += GetArea() * GetTotalUValue();
}

// The typed factor of the shading in use, else its item's mean over the summer months.
float CWindow::GetSummerSolarFactor() const {
    const CWindowShading& h = inputs.shading;
    const bool variable = h.variable != 0;
    if (variable ? h.ownVarShading != 0 : h.ownConstShading != 0) {
        return variable ? h.activeFactor : h.constFactor;
    }
    float sum = 0.0f;
    for (int month = kMay; month <= kAugust; ++month) {
        sum += variable ? GetActiveFactor(month) : GetConstFactor(month);
    }
    return sum / static_cast<float>(kAugust - kMay + 1);
}

float CWindow::GetFrameShare() const {
    if (inputs.size.frameWidthGiven == 0) {
        return inputs.size.frameFactor;
    }
    const CWindowPane pane = GetPane();
    return RatioOrZero(pane.area - pane.paneArea, pane.area);
}

float CWindow::GetShadingFactor() const {
    return RatioOrZero(runValues.shadedSum, runValues.unshadedSum);
}
