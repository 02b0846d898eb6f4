// envelope/WindowReports.cpp: the window in the reports: its input table, key figures, certificate figures and
// heat-loss sum.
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

// "Dybde : %.2f m\nAvstand fra vindu: %.2f m" of a projection.
std::string ProjectionCell(float depth, float distance) {
    return FormatString("Dybde : %.2f m\nAvstand fra vindu: %.2f m", static_cast<double>(depth),
                        static_cast<double>(distance));
}

} // namespace

void CWindow::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    const CWindowSize& s = inputs.size;
    const CWindowGlazing& g = inputs.glazing;
    const CWindowShading& h = inputs.shading;
    const CWindowProjections& p = inputs.projections;
    const std::string parentName = GetParent() != nullptr ? GetParent()->GetNameText() : std::string();
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (Vindu(er) på " + parentName + ")");
    rows.Add("Antall vinduer", FormatString("%d", s.number));
    rows.Add("Høyde vindu(er)", FormatString("%.2f m", static_cast<double>(s.height)));
    rows.Add("Bredde vindu(er)", FormatString("%.2f m", static_cast<double>(s.width)));
    if (s.frameWidthGiven != 0) {
        rows.Add("Bredde karm/ramme", FormatString("%.2f m", static_cast<double>(s.frameWidth)));
    } else {
        rows.Add("Karm-/ramme faktor", FormatString("%.2f", static_cast<double>(s.frameFactor)));
    }
    if (g.totalUValueGiven != 0) {
        rows.Add("Total U-verdi (rute+karm/rammekonstr.)",
                 FormatString("%.2f W/m²K", static_cast<double>(g.uValue)));
    } else {
        rows.Add("Karm/rammekonstruksjon", FormatString("U-verdi: %.2f W/m²K\nKuldebroverdi: %.2f W/mK",
                                                        static_cast<double>(GetFrameUValue()),
                                                        static_cast<double>(GetEdgePsi())));
        rows.Add("Vindustype", FormatString("%s\nUverdi: %.2f W/m²K",
                                            OwnOrName(g.ownWindowType, GetWindowTypeName()).c_str(),
                                            static_cast<double>(GetPaneUValue())));
    }
    if (h.variable != 0) {
        rows.Add("Variabel (regulerbar) solskjerming",
                 FormatString("%s\nTotal solfaktor v. maks. skjerming: %.2f\nTotal solfaktor v. min. skjerming: %.2f",
                              OwnOrName(h.ownVarShading, GetVarShadingName()).c_str(),
                              static_cast<double>(GetActiveFactor(0)), static_cast<double>(GetInactiveFactor(0))));
        if (h.automatic != 0) {
            rows.Add("Automatisk regulert avskjerming",
                     FormatString("Ja, aktiveres ved %.1f W solintensitet", static_cast<double>(h.autoFlux)));
        }
    } else {
        rows.Add("Konstant (fast) solskjerming",
                 FormatString("%s\nTotal solfaktor: %.2f", OwnOrName(h.ownConstShading, GetConstShadingName()).c_str(),
                              static_cast<double>(GetConstFactor(0))));
    }
    if (p.overhang != 0) {
        rows.Add("Overheng", ProjectionCell(p.depthOverhang, p.distanceOverhang));
    }
    if (p.firstFin != 0) {
        rows.Add("Vertikalt utspring til venstre", ProjectionCell(p.depthExtensionRight, p.distanceExtensionRight));
    }
    if (p.secondFin != 0) {
        rows.Add("Vertikalt utspring til høyre", ProjectionCell(p.depthExtensionLeft, p.distanceExtensionLeft));
    }
    results.push_back(rows.MakeTable("Inndata vinduselement"));
}

// Only windows in walls count by orientation, and only after a run that saw them irradiated.
void CWindow::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule>, int) {
    const float area = GetArea();
    AddFigure(keyFigures, KeyFigure::kWindowDoorArea, area);
    AddFigure(keyFigures, KeyFigure::kWindowSolarFactor, area * GetSummerSolarFactor());
    AddFigure(keyFigures, KeyFigure::kWindowFrameShare, area * GetFrameShare());
    const auto* wall = dynamic_cast<const CWall*>(GetParent());
    if (wall != nullptr && runValues.unshadedSum > 0.0f) {
        const std::size_t orientation = OrientationOf(wall->GetDirection());
        AddFigure(keyFigures, KeyFigure::kWindowShadingNorth + orientation, area * GetShadingFactor());
        AddFigure(keyFigures, KeyFigure::kWindowAreaNorth + orientation, area);
    }
    AddFigure(keyFigures, KeyFigure::kWindowDoorUA, GetGroupUA());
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
