// evaluation/Tiltak.h: an energy-saving measure: modified copies of model elements, with what the change
// costs and how long it lasts.
#pragma once

#include "model/InputPage.h"
#include "simulation/MeasureRestore.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
class CMultilineTable;
class CXmlReadContext;

// The name of the measure that stands for all accepted measures together.
inline constexpr std::string_view kCombinedMeasureName = "Aksepterte tiltak";

// A measure ("tiltak", type code 25) below the project. Its children are copies of model
// elements (zones, constructions, windows, ventilation, gains, heating, cooling, the energy
// supply, solar panels), each linked to the element it stands for, its target. While an
// accepted measure is applied for a run, each target carries its copy's values; at the run's
// end the targets take their own back. A measure under evaluation is applied only by the
// profitability run, which accepts it for one year.
//
// The combined measure is a transient measure without document, parent or copies: the sums of
// the accepted measures' costs, judged by the profitability run.
//
// Owns: its copies (as children). Points to (not owned): each copy's target, through the copy.
//
// Sources: Tiltak.cpp (construction, status, copies, overlaps, applying, validation,
// registration), TiltakEconomics.cpp (net present value, ratio, payback, internal rate),
// TiltakStorage.cpp (archive, project XML, clipboard text, input report).
class CTiltak : public CInputPage, public IRestorableMeasure {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kEvaluated = 0;
    static constexpr int kAccepted = 1;
    // The validation made before a profitability run.
    static constexpr int kProfitabilityCheck = 3;
    // Payback time of a measure that never pays back [years].
    static constexpr float kNeverPaysBack = 1000.0f;

    // Construction, status, copies, overlaps, applying, validation (Tiltak.cpp)
    // Dynamic creation: no document, no parent, the defaults.
    CTiltak();
    // Under evaluation, 10 000 kr, no maintenance change, 15 years; only recorded as the
    // parent's child.
    CTiltak(IElementDocument* document, CInputPage* parent);
    // The combined measure of `measures`: summed investments and maintenance changes, the
    // investment-weighted mean lifespan (the plain mean when the investments sum to 0 or less).
    explicit CTiltak(std::span<CTiltak* const> measures);
    // A new measure after the child of `parent` whose subtree holds `afterId` (-1: at the end).
    static CTiltak& Create(IElementDocument* document, CInputPage& parent, int afterId);
    ~CTiltak() override;

    int GetStatus() const { return status; }
    // Takes 0 or 1; any other value changes nothing.
    void SetStatus(int value);
    float GetInvestment() const { return investment; }   // [kr]
    float GetMaintenance() const { return maintenance; } // change of the yearly cost [kr/year]
    float GetLifespan() const { return lifespan; }       // [years]
    void SetCosts(float newInvestment, float newMaintenance, float newLifespan);

    // A copy of `target` named `name`, linked to it and shown in the tree below this measure.
    // A zone connection brings a copy of its twin as well, named after the twin and its zone,
    // and the two copies are paired. Null when the target's class makes no copy.
    CInputPage* AddAffectedObject(CInputPage& target, const std::string& name);
    // Removes and destroys the copy of `target`, when there is one.
    void RemoveAffectedObject(const CInputPage& target);
    // The first copy whose target is `target`; null when there is none.
    CInputPage* FindAffectedObject(const CInputPage& target) const;
    // True when one of this measure's targets has a copy in `other` (by identity).
    bool SharesAffectedObject(const CTiltak& other) const;
    // True when another accepted measure anywhere in the project shares a target with this one.
    bool SharesObjectWithAcceptedMeasure();
    // False when another accepted measure of the project holds a copy whose link key equals one
    // of this measure's link keys (exact text).
    bool IsCompatibleWithAcceptedMeasures();

    // Accepted only: every target with a copy takes the copy's values, and gives them back.
    void ApplyToModelObjects();
    void RestoreModelObjects() override;
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;

    // An empty name warns. The copies are checked too for the profitability run and while the
    // measure is accepted.
    int Validate(CErrorList& errors, int mode) override;
    // The copies' links, then the copies of a zone connection's two sides paired again.
    void ResolveMeasureLink() override;
    int ResolveMeasureLinkXml() override;

    // The reader of "measure" below the project, the readers of the copies' tags below a
    // measure that the element classes do not register themselves, and the clipboard maker.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    // The page's exchange (pages/TiltakPage.cpp): name, comment and the three costs; the copies
    // change on the page's list at once, not through the exchange.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // Net present value, ratio, payback, internal rate, single precision (TiltakEconomics.cpp)
    // `saving`: the yearly reduction of the energy cost [kr/year]; `rate`: discount rate [%].
    float NetPresentValue(float saving, float rate) const;    // [kr]
    float ProfitabilityRatio(float saving, float rate) const; // [-]
    float PaybackYears(float saving, float rate) const;       // [years], kNeverPaysBack
    float InternalRateOfReturn(float saving) const;           // [%], −50 … 100

    // Archive, project XML, clipboard text, input report (TiltakStorage.cpp)
    void Serialize(CArchive& ar) override;
    std::unique_ptr<XmlElem> WriteXml() override;
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // The attributes, then one copy per child element by the registered readers; the first
    // failure ends the read: 0.
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    // Investment, maintenance and lifespan; the status is not carried.
    void WriteText(std::string& text) override;
    // Also reads the copies, and drops those that find no target. False when malformed, a copy
    // of a kind that no measure holds among them.
    bool ReadText(std::string_view& text) override;
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    std::unique_ptr<CMultilineTable> MakeInputTable() const;

private:
    // A copy of `target` below this measure, named, linked and shown.
    CInputPage* AddCopy(CInputPage& target, const std::string& name);
    // Links the copy of a connection side that project XML does not hold to that side.
    void LinkCopiesOfReadTwins();
    // Pairs every two zone-connection copies whose targets are twins.
    void PairConnectionCopies();
    void AddXmlAttributes(XmlElem& element) const;

    // Stored fields
    int status = kEvaluated;     // 0 under evaluation, 1 accepted
    float investment = 10000.0f; // [kr]
    float maintenance = 0.0f;    // change of the yearly maintenance cost [kr/year]
    float lifespan = 15.0f;      // economic lifespan [years]
};
