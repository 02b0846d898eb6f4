// ui/InfoNormThermalBridgeDlg.cpp: the thermal-bridge value dialog.
#include "ui/InfoNormThermalBridgeDlg.h"

namespace {

// Supplies the constant texts, rows and template with which the general choice dialog offers
// thermal-bridge values; the constructor only passes them on.
constexpr int kListId = 1894;

constexpr auto kControls = InfoChoiceControls(
    kListId,
    "I utgangspunktet skal disse verdiene brukes ved evaluering mot byggeforskrifter. Verdiene er hentet "
    "fra "
    "tillegg A i NS 3031:2014. Hvis du bruker andre verdier må disse dokumenteres.");

constexpr CDialogTemplate kTemplate{
    552, "Standardverdier for normalisert kuldebroverdi", {491, 146}, kControls};

// List order is table order: OK on the second row has mark 1 and gives 0.09.
constexpr CInfoChoiceRow kRows[] = {
    {"Bygning med bæresystem i tre", 0.05f},
    {"Bygning med bæresystem i betong, mur eller stål og 10 cm kuldebrobryter i fasade", 0.09f},
    {"Bygning med bæresystem i betong, mur eller stål og 5 cm kuldebrobryter i fasade", 0.12f},
};

// Needs static lifetime, since the base class keeps a reference to it. The entries are positional:
// template, help topic, list id, value header, rows and the message for no choice.
constexpr CInfoChoice kChoice{kTemplate, "::/html/infothermalbridge.htm",
                              kListId,   "Normalisert kuldebroverdi",
                              kRows,     "Du må velge en av kuldebroverdiene over."};

} // namespace

CInfoNormThermalBridgeDlg::CInfoNormThermalBridgeDlg(CUiContext& ui, CWnd* parentWindow)
    : CInfoChoiceDlg(ui, kChoice, parentWindow) {}
