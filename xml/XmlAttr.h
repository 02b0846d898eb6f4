// xml/XmlAttr.h: an attribute of an element: name and value, both kept in escaped form.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class XmlElem;

class XmlAttr {
public:
    // Raw name and value are kept unchanged (already escaped); others are escaped first.
    explicit XmlAttr(std::string_view name = {}, std::string_view value = {}, bool raw = false,
                     bool transient = false);

    // Stores the name, then removes trailing blanks (not tabs).
    void SetName(std::string_view text, bool raw = false);
    void SetValue(std::string_view text, bool raw = false);
    // The stored (escaped) text when raw, else the text with its references replaced.
    std::string GetName(bool raw = false) const;
    std::string GetValue(bool raw = false) const;

    XmlElem* GetParent() const { return parent; }
    // Returns the previous element.
    XmlElem* SetParent(XmlElem* element);
    void SetTransient(bool flag) { transient = flag; }
    bool IsTransient() const { return transient; }

    // Takes the other attribute's element, flag, name and value as stored.
    void Assign(const XmlAttr& other);
    // A copy from the unescaped name and value, escaped again; no element, flag clear.
    std::unique_ptr<XmlAttr> Clone() const;
    // 0 when names and values are equal as stored, 1 otherwise.
    int Compare(const XmlAttr& other) const;

private:
    std::string name;  // escaped
    std::string value; // escaped
    XmlElem* parent = nullptr; // link: the owning element
    bool transient = false;
};
