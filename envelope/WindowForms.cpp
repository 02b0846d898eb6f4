// envelope/WindowForms.cpp: the window in project XML, the version-7 export and the clipboard text, and its
// readers and maker.
#include "envelope/Window.h"

#include "model/ElementItems.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/TakeXmlItem.h"
#include "model/TextLineReader.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Numbers.h"
#include "reference/ConstShading.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"
#include "xml/XmlElem.h"

namespace {

// Each number goes with one item class wherever a list is searched: 11 with CWindowType, 12 with
// CWindowFrame, 13 with CConstShading and 14 with CVarShading. The number and the class are given
// separately, so a change to one must be matched in the other.
constexpr int kWindowTypeList = 11;
constexpr int kFrameList = 12;
constexpr int kConstShadingList = 13;
constexpr int kVarShadingList = 14;

// What the XML reader accepts: at least what the window's page accepts, so that every project
// the program writes reads back.
constexpr int kMaxNumber = 10000;
// This limit and the next bound only the total U-value; pane and frame are checked against
// kPaneUValueRange.
constexpr float kMinTotalUValue = 0.1f;  // [W/(m²K)]
constexpr float kMaxUValue = 20.0f;      // [W/(m²K)]
constexpr float kMinEdgePsi = 0.01f;     // [W/(mK)]
constexpr float kMaxEdgePsi = 10.0f;     // [W/(mK)]
constexpr float kMinFlux = 1.0f;         // [W/m²]
constexpr float kMaxFlux = 1000.0f;      // [W/m²]
constexpr float kMaxProjection = 100.0f; // depths and distances [m]

// Brings a flag from the clipboard text to 0 or 1, so that 2 or -1 is stored as 1.
int Flag(int value) {
    return value != 0 ? 1 : 0;
}

// Reads the window's numbers one after the other; after a bad one (its message shown) it reads
// nothing more.
class CXmlNumbers {
public:
    CXmlNumbers(const CXmlReadContext& context, const XmlElem& element)
        : context(context), element(element) {}
    // True when the attribute was there and good.
    bool Read(std::string_view name, float& value, float minimum, float maximum) {
        if (bad) {
            return false;
        }
        return Took(ReadXmlFloat(context, element, name, value, minimum, maximum, XmlUnit::None));
    }
    // A count is whole: a fraction is refused rather than cut.
    bool ReadCount(std::string_view name, int& value, int minimum, int maximum) {
        return !bad && Took(ReadXmlCount(context, element, name, value, minimum, maximum));
    }
    bool IsBad() const { return bad; }

private:
    // Sorts the outcome of a read three ways: a value read gives true, a bad one gives false and
    // sets bad, and an absent attribute gives false with bad left unset, so the reading goes on.
    bool Took(int result) {
        // Assigns rather than accumulates: a later good value would clear the mark, so both
        // callers test bad before they come here.
        bad = result == kXmlBadValue;
        return result == kXmlRead;
    }

    // Only references are kept, so the context and the element must outlive the reader.
    const CXmlReadContext& context;
    const XmlElem& element;
    bool bad = false;
};

// The size of one window and the number of them, first in both XML forms.
void AddXmlSize(XmlElem& element, const CWindowSize& size) {
    // The count goes through the float writer without decimals, so 3 is written as 3 and reads
    // back as the whole number ReadCount asks for.
    WriteXmlFloat(element, "number", static_cast<float>(size.number), "%.0f");
    WriteXmlFloat(element, "height", size.height, "%.2f");
    WriteXmlFloat(element, "width", size.width, "%.2f");
}

// The window is created under its parent first and then fills itself from the element, so what is
// returned is ReadXml's own result: 1 when read, 0 after a bad number.
int ReadWindow(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CWindow::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

CInputPage& MakeWindow(CInputPage& parent) {
    return CWindow::Create(parent.GetDocument(), parent, -1);
}

} // namespace

// Only the values in use are written: the frame's one description, the total U-value or the
// pane's, frame's and edge's, the factors of the shading in use and the projections present.
std::unique_ptr<XmlElem> CWindow::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    XmlElem& e = *element;
    const CWindowSize& s = inputs.size;
    const CWindowGlazing& g = inputs.glazing;
    const CWindowShading& h = inputs.shading;
    const CWindowProjections& p = inputs.projections;
    AddXmlSize(e, s);
    // Only one description may go out: the reader sets frameWidthGiven from the attribute it
    // finds, and with both present it would settle on the width.
    if (s.frameWidthGiven != 0) {
        WriteXmlFloat(e, "frame_width", s.frameWidth, "%.2f");
    } else {
        WriteXmlFloat(e, "frame_factor", s.frameFactor, "%.2f");
    }
    // No flag is written for the total either; the mere presence of uvalue turns it on when read.
    if (g.totalUValueGiven != 0) {
        WriteXmlFloat(e, "uvalue", g.uValue, "%.2f");
    } else {
        WriteXmlFloat(e, "uvalue_pane", g.uValuePane, "%.2f");
        WriteXmlFloat(e, "uvalue_frame", g.uValueFrame, "%.2f");
        WriteXmlFloat(e, "thermal_bridge_frame", g.thermalBridgeFrame, "%.2f");
        WriteXmlString(e, "pane_type", OwnValueXmlOr(g.ownWindowType, GetWindowTypeName()));
        WriteXmlString(e, "frame_type", OwnValueXmlOr(g.ownFrame, GetFrameName()));
    }
    // With variable shading solar_factor holds the inactive factor, with constant shading the
    // constant one. It is solar_factor_shaded that tells the reader which was meant, so the two
    // must be written together.
    if (h.variable != 0) {
        WriteXmlFloat(e, "solar_factor", h.inactiveFactor, "%.2f");
        WriteXmlFloat(e, "solar_factor_shaded", h.activeFactor, "%.2f");
        // The flux stands for the automatic control itself: it is written only while that is on,
        // and read as on when present.
        if (h.automatic != 0) {
            WriteXmlFloat(e, "auto_shading_flux", h.autoFlux, "%.0f");
        }
        WriteXmlString(e, "sun_shading", OwnValueXmlOr(h.ownVarShading, GetVarShadingName()));
    } else {
        WriteXmlFloat(e, "solar_factor", h.constFactor, "%.2f");
        WriteXmlString(e, "sun_shading", OwnValueXmlOr(h.ownConstShading, GetConstShadingName()));
    }
    // The depth marks the overhang as present when read back, even when it is 0.00; the distance
    // alone would not. The fins follow the same rule.
    if (p.overhang != 0) {
        WriteXmlFloat(e, "depth_overhang", p.depthOverhang, "%.2f");
        WriteXmlFloat(e, "distance_overhang", p.distanceOverhang, "%.2f");
    }
    if (p.firstFin != 0) {
        WriteXmlFloat(e, "depth_extension_right", p.depthExtensionRight, "%.2f");
        WriteXmlFloat(e, "distance_extension_right", p.distanceExtensionRight, "%.2f");
    }
    if (p.secondFin != 0) {
        WriteXmlFloat(e, "depth_extension_left", p.depthExtensionLeft, "%.2f");
        WriteXmlFloat(e, "distance_extension_left", p.distanceExtensionLeft, "%.2f");
    }
    return element;
}

// Every value, in use or not.
std::unique_ptr<XmlElem> CWindow::WriteXmlV7() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXmlV7();
    XmlElem& e = *element;
    const CWindowSize& s = inputs.size;
    const CWindowGlazing& g = inputs.glazing;
    const CWindowShading& h = inputs.shading;
    const CWindowProjections& p = inputs.projections;
    AddXmlSize(e, s);
    // The choices are written out as flags here, because with both alternatives present a reader
    // could not infer them from what is missing.
    WriteXmlBool(e, "given_frame_width", s.frameWidthGiven);
    WriteXmlFloat(e, "frame_width", s.frameWidth, "%.2f");
    WriteXmlFloat(e, "frame_factor", s.frameFactor, "%.2f");
    WriteXmlBool(e, "total_uvalue", g.totalUValueGiven);
    WriteXmlFloat(e, "uvalue", g.uValue, "%.2f");
    WriteXmlFloat(e, "uvalue_pane", g.uValuePane, "%.2f");
    WriteXmlFloat(e, "uvalue_frame", g.uValueFrame, "%.2f");
    WriteXmlFloat(e, "thermal_bridge_frame", g.thermalBridgeFrame, "%.2f");
    WriteXmlString(e, "pane_type", OwnValueXmlOr(g.ownWindowType, GetWindowTypeName()));
    WriteXmlString(e, "frame_type", OwnValueXmlOr(g.ownFrame, GetFrameName()));
    WriteXmlString(e, "shading_type", h.variable != 0 ? "variabel" : "konstant");
    WriteXmlFloat(e, "const_solar_factor", h.constFactor, "%.2f");
    WriteXmlString(e, "const_sun_shading", OwnValueXmlOr(h.ownConstShading, GetConstShadingName()));
    WriteXmlFloat(e, "var_solar_factor", h.inactiveFactor, "%.2f");
    WriteXmlFloat(e, "var_solar_factor_shaded", h.activeFactor, "%.2f");
    WriteXmlBool(e, "auto_shading", h.automatic);
    WriteXmlFloat(e, "auto_shading_flux", h.autoFlux, "%.0f");
    WriteXmlString(e, "var_sun_shading", OwnValueXmlOr(h.ownVarShading, GetVarShadingName()));
    WriteXmlBool(e, "overhang", p.overhang);
    WriteXmlFloat(e, "depth_overhang", p.depthOverhang, "%.2f");
    WriteXmlFloat(e, "distance_overhang", p.distanceOverhang, "%.2f");
    WriteXmlBool(e, "vert_extension_left", p.firstFin);
    WriteXmlFloat(e, "depth_extension_right", p.depthExtensionRight, "%.2f");
    WriteXmlFloat(e, "distance_extension_right", p.distanceExtensionRight, "%.2f");
    WriteXmlBool(e, "vert_extension_right", p.secondFin);
    WriteXmlFloat(e, "depth_extension_left", p.depthExtensionLeft, "%.2f");
    WriteXmlFloat(e, "distance_extension_left", p.distanceExtensionLeft, "%.2f");
    return element;
}

// Numbers come before items, since ReadXmlItems picks its shading list by the variable flag that
// ReadXmlNumbers has settled. After a bad number the items stay untouched and 0 is returned, but
// the identity, the measure id and the numbers read before the bad one are already in the window.
int CWindow::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    ReadXmlIdentity(element);
    ReadXmlMeasureId(element);
    if (ReadXmlNumbers(element, context) == 0) {
        return 0;
    }
    ReadXmlItems(element, context.itemNotes.Of(*this));
    return 1;
}

// An absent attribute leaves its value; one that is there may also set the flags of its group.
// A shaded factor makes the shading variable, with the factor read before it as the one of the
// shading withdrawn.
int CWindow::ReadXmlNumbers(const XmlElem& element, const CXmlReadContext& context) {
    CWindowSize& s = inputs.size;
    CWindowGlazing& g = inputs.glazing;
    CWindowShading& h = inputs.shading;
    CWindowProjections& p = inputs.projections;
    CXmlNumbers numbers(context, element);
    numbers.ReadCount("number", s.number, 1, kMaxNumber);
    numbers.Read("height", s.height, kSizeRange.minimum, kSizeRange.maximum);
    numbers.Read("width", s.width, kSizeRange.minimum, kSizeRange.maximum);
    // The factor is read first and the width second, so an element with both keeps both numbers
    // and uses the width.
    if (numbers.Read("frame_factor", s.frameFactor, 0.0f, 1.0f)) {
        s.frameWidthGiven = 0;
    }
    if (numbers.Read("frame_width", s.frameWidth, kFrameWidthRange.minimum, kFrameWidthRange.maximum)) {
        s.frameWidthGiven = 1;
    }
    // Pane, frame and edge values set no flag here; the own-value flags come from the texts in
    // ReadXmlItems.
    numbers.Read("uvalue_pane", g.uValuePane, kPaneUValueRange.minimum, kPaneUValueRange.maximum);
    numbers.Read("uvalue_frame", g.uValueFrame, kPaneUValueRange.minimum, kPaneUValueRange.maximum);
    numbers.Read("thermal_bridge_frame", g.thermalBridgeFrame, kMinEdgePsi, kMaxEdgePsi);
    if (numbers.Read("uvalue", g.uValue, kMinTotalUValue, kMaxUValue)) {
        g.totalUValueGiven = 1;
    }
    // At this point it is not known whether the factor belongs to constant or variable shading, so
    // it is taken as constant until a shaded factor turns up.
    if (numbers.Read("solar_factor", h.constFactor, kSolarFactorRange.minimum, kSolarFactorRange.maximum)) {
        h.variable = 0;
        h.ownConstShading = 1;
    }
    // Must follow solar_factor, whose value it takes over: 0.50 followed by a shaded 0.10 gives
    // inactive 0.50, active 0.10 and variable 1. Without a solar_factor the inactive factor
    // becomes whatever constFactor held before.
    if (numbers.Read("solar_factor_shaded", h.activeFactor, 0.0f, 1.0f)) {
        h.inactiveFactor = h.constFactor;
        h.variable = 1;
    }
    if (numbers.Read("auto_shading_flux", h.autoFlux, kMinFlux, kMaxFlux)) {
        h.automatic = 1;
    }
    if (numbers.Read("depth_overhang", p.depthOverhang, 0.0f, kMaxProjection)) {
        p.overhang = 1;
    }
    numbers.Read("distance_overhang", p.distanceOverhang, 0.0f, kMaxProjection);
    // The left depth belongs to secondFin and the right one to firstFin, the same pairing WriteXml
    // uses.
    if (numbers.Read("depth_extension_left", p.depthExtensionLeft, 0.0f, kMaxProjection)) {
        p.secondFin = 1;
    }
    numbers.Read("distance_extension_left", p.distanceExtensionLeft, 0.0f, kMaxProjection);
    if (numbers.Read("depth_extension_right", p.depthExtensionRight, 0.0f, kMaxProjection)) {
        p.firstFin = 1;
    }
    numbers.Read("distance_extension_right", p.distanceExtensionRight, 0.0f, kMaxProjection);
    // One test at the end is enough, because the reader takes nothing more after the first bad
    // value.
    return numbers.IsBad() ? 0 : 1;
}

// A name the database does not know keeps the current item, with a note; each flag follows its
// text alone. The shading starts again from the first items; the name then chooses in the list
// of the kind in use, and the other kind keeps the flag its numbers set.
void CWindow::ReadXmlItems(const XmlElem& element, CItemNotes& notes) {
    CAppContext* context = GetAppContext();
    CWindowGlazing& g = inputs.glazing;
    CWindowShading& h = inputs.shading;
    const std::string paneName = ReadXmlString(element, "pane_type");
    UseWindowType(TakeXmlItem(context, kWindowTypeList, paneName, g.windowType, notes));
    g.ownWindowType = IsOwnValueXml(paneName) ? 1 : 0;
    const std::string frameName = ReadXmlString(element, "frame_type");
    UseFrame(TakeXmlItem(context, kFrameList, frameName, g.frame, notes));
    g.ownFrame = IsOwnValueXml(frameName) ? 1 : 0;
    const std::string shadingName = ReadXmlString(element, "sun_shading");
    // Both kinds are reset before the name is looked up, so the fallback for an unknown name is
    // the first item of the list and not the one the window had before.
    UseConstShading(FirstInList<CConstShading>(context, kConstShadingList));
    UseVarShading(FirstInList<CVarShading>(context, kVarShadingList));
    const int own = IsOwnValueXml(shadingName) ? 1 : 0;
    // With variable at 1 the name is looked up in list 14 only, and the constant shading stays at
    // the first item of list 13.
    if (h.variable == 0) {
        UseConstShading(TakeXmlItem(context, kConstShadingList, shadingName, h.constShading, notes));
        h.ownConstShading = own;
    } else {
        UseVarShading(TakeXmlItem(context, kVarShadingList, shadingName, h.varShading, notes));
        h.ownVarShading = own;
    }
}

// The size comes width first here, height first in the archive.
void CWindow::WriteText(std::string& text) {
    const CWindowSize& s = inputs.size;
    const CWindowGlazing& g = inputs.glazing;
    const CWindowShading& h = inputs.shading;
    const CWindowProjections& p = inputs.projections;
    // The text has no labels, only one value a line, so ReadText must take the lines in exactly
    // this order. Numbers keep just the decimals printed: a width of 1.234 arrives as 1.23.
    text += FormatString("%d\n%.2f\n%.2f\n", s.number, s.width, s.height);
    text += FormatString("%d\n%.2f\n%.2f\n", s.frameWidthGiven, s.frameWidth, s.frameFactor);
    text += FormatString("%d\n%.2f\n", g.totalUValueGiven, g.uValue);
    text += FormatString("%d\n%s\n%.2f\n", g.ownWindowType, GetWindowTypeName().c_str(), g.uValuePane);
    text += FormatString("%d\n%s\n%.2f\n%.2f\n", g.ownFrame, GetFrameName().c_str(), g.uValueFrame,
                         g.thermalBridgeFrame);
    text += FormatString("%d\n%d\n%s\n%.2f\n", h.variable, h.ownConstShading, GetConstShadingName().c_str(),
                         h.constFactor);
    // The active factor precedes the inactive one, the reverse of the XML order.
    text += FormatString("%d\n%s\n%.2f\n%.2f\n", h.ownVarShading, GetVarShadingName().c_str(), h.activeFactor,
                         h.inactiveFactor);
    text += FormatString("%d\n%.1f\n", h.automatic, h.autoFlux);
    text += FormatString("%d\n%.2f\n%.2f\n", p.overhang, p.depthOverhang, p.distanceOverhang);
    text += FormatString("%d\n%.2f\n%.2f\n", p.firstFin, p.depthExtensionRight, p.distanceExtensionRight);
    text += FormatString("%d\n%.2f\n%.2f\n", p.secondFin, p.depthExtensionLeft, p.distanceExtensionLeft);
}

// A name that no item of its list has leaves the window without that item. A window has no
// children: a text that gives it some cannot be read.
bool CWindow::ReadText(std::string_view& text) {
    if (!CInputPage::ReadText(text)) {
        return false;
    }
    CTextLineReader lines(text);
    // Everything is read into a copy, so a text that breaks off leaves the window's inputs as they
    // were.
    CWindowInputs read = inputs;
    CWindowSize& s = read.size;
    CWindowGlazing& g = read.glazing;
    CWindowShading& h = read.shading;
    CWindowProjections& p = read.projections;
    s.number = lines.Int();
    s.width = lines.Float();
    s.height = lines.Float();
    s.frameWidthGiven = Flag(lines.Int());
    s.frameWidth = lines.Float();
    s.frameFactor = lines.Float();
    g.totalUValueGiven = Flag(lines.Int());
    g.uValue = lines.Float();
    g.ownWindowType = Flag(lines.Int());
    // Names are set aside as text and looked up only after the window's lines have proved
    // readable.
    const std::string paneName = ValidUtf8(lines.Text());
    g.uValuePane = lines.Float();
    g.ownFrame = Flag(lines.Int());
    const std::string frameName = ValidUtf8(lines.Text());
    g.uValueFrame = lines.Float();
    g.thermalBridgeFrame = lines.Float();
    h.variable = Flag(lines.Int());
    h.ownConstShading = Flag(lines.Int());
    const std::string constName = ValidUtf8(lines.Text());
    h.constFactor = lines.Float();
    h.ownVarShading = Flag(lines.Int());
    const std::string varName = ValidUtf8(lines.Text());
    h.activeFactor = lines.Float();
    h.inactiveFactor = lines.Float();
    h.automatic = Flag(lines.Int());
    h.autoFlux = lines.Float();
    const auto readProjection = [&lines](int& flag, float& depth, float& distance) {
        flag = Flag(lines.Int());
        depth = lines.Float();
        distance = lines.Float();
    };
    readProjection(p.overhang, p.depthOverhang, p.distanceOverhang);
    readProjection(p.firstFin, p.depthExtensionRight, p.distanceExtensionRight);
    readProjection(p.secondFin, p.depthExtensionLeft, p.distanceExtensionLeft);
    if (!lines.Ok()) {
        return false;
    }
    CAppContext* context = GetAppContext();
    // All four links copied from the present inputs are replaced, so the copy keeps none of the
    // window's former items by default.
    g.windowType = FindInList<CWindowType>(context, kWindowTypeList, paneName);
    g.frame = FindInList<CWindowFrame>(context, kFrameList, frameName);
    h.constShading = FindInList<CConstShading>(context, kConstShadingList, constName);
    h.varShading = FindInList<CVarShading>(context, kVarShadingList, varName);
    // The copy is complete only now: numbers, flags and links are handed over together.
    SetInputs(read);
    return ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; });
}

// The same reader serves all three parents, because ReadWindow takes whatever page it is given as
// the parent.
void CWindow::RegisterXmlReaders(CElementXmlReaders& readers) {
    readers.Register(ElementType::Wall, "window", &ReadWindow);
    readers.Register(ElementType::Roof, "window", &ReadWindow);
    readers.Register(ElementType::Measure, "window", &ReadWindow);
}

void CWindow::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::Window, &MakeWindow);
}
