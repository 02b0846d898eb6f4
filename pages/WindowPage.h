// pages/WindowPage.h: the window group's page: size, heat loss, solar shading, overhang and fins.
#pragma once

#include "pages/ElementPage.h"

class CConstShading;
class CVarShading;
class CWindow;
class CWindowFrame;
class CWindowType;

// The total U-value follows pane, frame and edge while the user types, unless it is the user's
// own; the fill computes it from the window's values without marking the page. Pane, frame and
// the two shadings are picked from the component database, or their values typed; a pick reaches
// the window at once, the typed values when the page is left. The greyed values are those of the
// items in force. Overhang and fins belong to windows in a wall only.
class CWindowPage : public CElementPage {
public:
    // The fields that show the values of the items in force, which the window reads back.
    static constexpr int kPaneU = 1071;
    static constexpr int kFrameU = 1073;
    static constexpr int kEdge = 1074;
    static constexpr int kConstFactor = 2027;
    static constexpr int kActive = 1239;
    static constexpr int kInactive = 2031;

    CWindowPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;
    void OnDatabaseChanged() override;
    void ReplaceValue(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                      float newValue, float oldValue2, float newValue2) override;

    // Filled and read by the window.
    int number = 0;
    float height = 0;     // [m]
    float width = 0;      // [m]
    float frameShare = 0; // [-]
    int frameWidthGiven = 0;
    float frameWidth = 0; // [m]
    int ownFrame = 0;
    float frameU = 0;  // [W/(m²K)]
    float edgePsi = 0; // [W/(mK)]
    int ownPane = 0;
    float paneU = 0;       // [W/(m²K)]
    int shadingKind = -1;  // 0 constant, 1 variable; -1 until a window fills the page
    int ownConstShading = 0;
    int ownVarShading = 0;
    float activeFactor = 0;   // [-]
    float inactiveFactor = 0; // [-]
    float constFactor = 0;    // [-]
    int ownTotalU = 0;
    float totalU = 0; // [W/(m²K)]
    int automatic = 0;
    float activationFlux = 0; // [W/m²]
    int rightFin = 0;
    int leftFin = 0;
    int overhang = 0;
    float overhangDepth = 0;    // [m]
    float overhangDistance = 0; // [m]
    float rightFinDepth = 0;    // [m]
    float rightFinDistance = 0; // [m]
    float leftFinDepth = 0;     // [m]
    float leftFinDistance = 0;  // [m]
    CWindowType* pane = nullptr;           // not owned
    CWindowFrame* frame = nullptr;         // not owned
    CConstShading* constShading = nullptr; // not owned
    CVarShading* varShading = nullptr;     // not owned
    int inWall = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    // The total U-value from pane, frame and edge as typed, unless it is the user's own.
    void CalcTotalU();
    // The total U-value from the page's values, shown; marks nothing, so that a page only
    // looked at gives its window nothing back.
    void ShowTotalU();
    void OnTyped(CNotify& notify);
    void OnNumberTyped();
    void OnRecompute(CNotify& notify);
    void OnChecked(CNotify& notify);
    void OnOwnPane();
    void OnOwnFrame();
    void OnOwnTotalU();
    void OnOwnConstShading();
    void OnOwnVarShading();
    void OnSelectPane();
    void OnSelectFrame();
    void OnSelectConstShading();
    void OnSelectVarShading();
    void ReplacePane(CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue, float newValue);
    void ReplaceConstShading(CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue, float newValue);
    void ReplaceVarShading(CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue, float newValue,
                           float oldValue2, float newValue2);
    void ShowFrameValues();
    void ShowVarFactors();
    void EnableControls();
    void EnableShading();
    void EnableProjections();
    void ShowFrames();
    void ShowSketches();

    CComboBox* panes = nullptr;
    CComboBox* frames = nullptr;
    CComboBox* constShadings = nullptr;
    CComboBox* varShadings = nullptr;
};
