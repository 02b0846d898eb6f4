// services/InfoCoolingFactorDlg.cpp: the cooling-factor dialog.
#include "services/InfoCoolingFactorDlg.h"

namespace {

// Supplies the content of a dialog that offers typical cooling factors, while the behaviour lies
// in the base class CInfoChoiceDlg. The constants build on each other: the list's id goes into the
// controls, these into the template, and the template with the rows into the choice that the
// constructor passes on.
constexpr int kListId = 1894;

constexpr auto kControls = InfoChoiceControls(kListId, "Verdiene er hentet fra tillegg B i NS 3031:2014");

constexpr CDialogTemplate kTemplate{
    551, "Typiske systemeffektfaktorer for kjølesystemer", {491, 146}, kControls};

// Each row keeps its text and factor together, so reordering rows cannot mix them up.
constexpr CInfoChoiceRow kRows[] = {
    {"Luft-luft kjølemaskin, Mindre enhetsaggregat. Direkte kondensering mot luftkjølt enhet", 2.5f},
    {"Luft-luft kjølemaskin, større aggregat. Direkte kondensering mot luftkjølt enhet", 2.4f},
    {"Luft-vann kjølemaskin, Kondensering mot vannbasert avkjølingssystem", 2.7f},
    {"Luft-vann kjølemaskin, Kondensering mot vannbasert system tilkoblet tørrkjøler", 2.4f},
    {"Vann-luft kjølemaskin, Direkte kondensering mot luftkjølt enhet", 2.4f},
    {"Vann-vann kjølemaskin, Kondensering mot vannbasert avkjølingssystem", 2.4f},
    {"Vann-vann kjølemaskin, Kondensering mot vannbasert system tilkoblet tørrkjøler", 2.2f},
};

constexpr CInfoChoice kChoice{kTemplate, "::/html/infocoolingfactor.htm",
                              kListId,   "Systemeffektfaktor",
                              kRows,     "Du må velge et av kjølesystemene i listen."};

} // namespace

CInfoCoolingFactorDlg::CInfoCoolingFactorDlg(CUiContext& ui, CWnd* parentWindow)
    : CInfoChoiceDlg(ui, kChoice, parentWindow) {}
