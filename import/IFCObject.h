// import/IFCObject.h: one entity instance of an IFC file: its number and its parameters as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CIfcModel;

// The base of every entity class. It keeps the parameters as the file wrote them, split into
// items (a list stays one item), and reads references, numbers and lists from them on demand.
// Parameters are counted from 1. Quantities, single property values and representation
// contexts are objects of this class itself.
class CIFCObject {
public:
    CIFCObject(std::uint32_t number, std::string_view parameterText);
    virtual ~CIFCObject() = default;
    CIFCObject(const CIFCObject&) = delete;
    CIFCObject& operator=(const CIFCObject&) = delete;

    // Links the objects it refers to through the model; the base links nothing. Called once per
    // object, through CIfcModel::Resolved.
    virtual void Resolve(CIfcModel& model);

    std::uint32_t GetNumber() const { return number; }
    // Parameter `index` (from 1) as split; empty when the entity has fewer.
    std::string GetParam(int index) const;
    std::size_t GetParamCount() const { return parameters.size(); }
    // Parameter `index` as UTF-8 text with its escapes decoded (DecodeStepText); empty when the
    // parameter is no string: "$" (not given) or a number, a reference, a list.
    std::string GetText(int index) const;

    // The items of a parameter text that ends with its closing ")": strings lose their quotes
    // (a doubled quote inside becomes one), references their "#", a list stays one item with its
    // elements and its ")". Only one level of parentheses is followed; a text without its ")"
    // loses its unfinished last item.
    static std::vector<std::string> SplitParameters(std::string_view text);

    // The number a parameter refers to (a reference as its bare decimal digits); nothing for
    // "$", "*" or anything else, and for a number beyond 32 bits.
    std::optional<std::uint32_t> GetReference(int index) const;
    // The numbers of the list in a parameter, in order; an element that is no number is nothing.
    std::vector<std::optional<std::uint32_t>> GetReferenceList(int index) const;
    // A parameter as a real with "." as decimal point; 0 when it is none or out of range.
    float GetFloat(int index) const;

    // Whether Resolve has been started on it, so that it is started once.
    bool IsResolved() const { return resolved; }
    void MarkResolved() { resolved = true; }

private:
    std::uint32_t number;
    std::vector<std::string> parameters;
    std::vector<bool> strings; // whether each parameter was written as a string
    bool resolved = false;
};

// How a message names an entity: its name (parameter 3) and its number, "'Vegg' (#30)", or its
// number alone, "#30", when it has no name.
std::string IfcLabel(const CIFCObject& object);

// The reference in `text`: its leading decimal digits, when there are any and they fit 32 bits.
std::optional<std::uint32_t> ParseIfcReference(std::string_view text);
// The real at the front of `text`; 0 when there is none or it is out of a float's range.
float ParseIfcFloat(std::string_view text);
