// envelope/GroundInputs.h: the ground below a floor or around a cellar, from the component database or
// typed by the user, in the forms the two elements share.
#pragma once

#include "model/InputPage.h"

#include <string>

class CAppContext;
class CGroundCondition;
class CItemNotes;
class CTextLineReader;
class CXmlReadContext;
class XmlElem;

// The typed values stand beside the item; the user's own flag says which is in force. The
// element that holds it is on the item's user list while it points to it.
struct CGroundInputs {
    float heatCapacity = 556.0f;      // typed ρc [Wh/(m³K)]
    float conductivity = 1.5f;        // typed λ [W/(mK)]
    int own = 0;                      // 1: the typed values are in force
    CGroundCondition* item = nullptr; // link: component database, not owned

    // In force; 0 without item.
    float GetHeatCapacity() const;
    float GetConductivity() const;
};

// The first ground condition of the database, its values taken as the typed ones.
void UseFirstGround(CInputPage& user, CAppContext* context, CGroundInputs& ground);
// `user` leaves the list of its ground item and joins that of `item`.
void UseGround(CInputPage& user, CGroundInputs& ground, CGroundCondition* item);
// The ground's list in the database.
int GroundList();

// The input check of the ground: chosen or typed, and then positive values.
int ValidateGround(CInputPage& element, CErrorList& errors, const CGroundInputs& ground);

// Project XML: "ground_condition", "ground_thermal_cond", "ground_thermal_cap".
void WriteGroundXml(XmlElem& element, const CGroundInputs& ground);
// The two numbers: false after a bad one (the message shown).
bool ReadGroundXmlValues(const CXmlReadContext& context, const XmlElem& element, CGroundInputs& ground);
// The item by its name, as ReadXmlChoice takes it: an unknown name is noted in `notes`, `user`'s.
void ReadGroundXmlItem(const XmlElem& element, CAppContext* context, CInputPage& user, CGroundInputs& ground,
                       CItemNotes& notes);

// Clipboard text: the own flag, the item's name, ρc and λ, a line each.
void WriteGroundText(std::string& text, const CGroundInputs& ground);
// What the text holds; the name is looked up once all lines of the element have been read.
struct CGroundText {
    CGroundInputs values;
    std::string itemName;
};
CGroundText ReadGroundText(CTextLineReader& lines);
// Takes the values read, and the item of that name (none when the database has none).
void TakeGroundText(CInputPage& user, CAppContext* context, const CGroundText& read, CGroundInputs& ground);

// The input report's value: "Egendefinert" or the item's name, with the values in force.
std::string GroundReportText(const CGroundInputs& ground);
