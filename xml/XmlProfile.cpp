// xml/XmlProfile.cpp: profile values in a document, and profile files read and written through
// a document made for the call.
#include "xml/XmlProfile.h"

#include "platform/Text.h"
#include "xml/XmlDoc.h"
#include "xml/XmlPath.h"
#include "xml/XmlProfileDocument.h"

// Finds the element at the path and works on its attributes, subelements or name. The free
// functions wrap the given document or the file in an XmlProfileDocument and go through it to
// GetProfileValue, SetProfileValue or FindSection; the variants for other encodings convert the
// value and pass through GetXmlProfileString or WriteXmlProfileString. Writers ask IsWritable
// before the change and call Finish after it, and report failure when either says no. Readers do
// neither, so they never save.
std::string XmlDoc::GetProfileValue(std::string_view path, std::string_view key) const {
    XmlElem* section = root ? root->FindElementByPath(path) : nullptr;
    const XmlAttr* attribute = section ? section->FindAttribute(key) : nullptr;
    return attribute ? attribute->GetValue() : std::string();
}

// Setting creates what is missing, removing creates nothing. A null key removes the section even
// when a value is given; a key with a null value removes that one attribute.
void XmlDoc::SetProfileValue(std::string_view path, std::optional<std::string_view> key,
                             std::optional<std::string_view> value) {
    if (!root) {
        return;
    }
    if (!key || !value) {
        XmlElem* section = root->FindElementByPath(path);
        // The root has no parent to remove it from, so a null key leaves it in place.
        if (section != nullptr && !key && section != root.get()) {
            section->GetParent()->RemoveChild(section);
        } else if (section != nullptr && key) {
            section->RemoveAttribute(section->FindAttribute(*key));
        }
        return;
    }
    XmlElem* section = root.get();
    // For "settings\net" the walk starts at the root, takes or adds "settings", then takes or adds
    // "net" below it. An empty path has no steps, so the key lands on the root itself.
    for (const std::string_view step : SplitXmlPath(path)) {
        XmlElem* child = section->FindChild(step);
        section = child ? child : section->AddChildNamed(step);
    }
    section->FindAttribute(*key, true)->SetValue(*value);
}

std::string GetXmlProfileString(std::string_view path, std::string_view key, std::string_view defaultValue,
                                std::string_view file, XmlDoc* document) {
    XmlProfileDocument profile(file, document);
    std::string value = profile.Get().GetProfileValue(path, key);
    return value.empty() ? std::string(defaultValue) : value;
}

int WriteXmlProfileString(std::string_view path, std::optional<std::string_view> key,
                          std::optional<std::string_view> value, std::string_view file, XmlDoc* document) {
    XmlProfileDocument profile(file, document);
    if (!profile.IsWritable()) {
        return 0;
    }
    // SetProfileValue does not tell whether it found anything, so a removal that matched nothing
    // still goes on to Finish and saves the file.
    profile.Get().SetProfileValue(path, key, value);
    return profile.Finish() ? 1 : 0;
}

int WriteXmlProfileStringA(std::string_view path, std::optional<std::string_view> key, std::string_view value,
                           std::string_view file) {
    // The converted text is a temporary that lives until the call returns. As the value is not
    // optional here, a key cannot be removed this way, but a null key still removes the section.
    return WriteXmlProfileString(path, key, Cp1252ToUtf8(value), file);
}

int WriteXmlProfileStringW(std::string_view path, std::optional<std::string_view> key, std::u16string_view value,
                           std::string_view file, XmlDoc* document) {
    return WriteXmlProfileString(path, key, Utf16ToUtf8(value), file, document);
}

int WriteXmlProfileStringWide(std::string_view path, std::optional<std::string_view> key, std::u16string_view value,
                              std::string_view file) {
    return WriteXmlProfileStringW(path, key, value, file);
}

std::string GetXmlProfileStringCP(std::string_view path, std::string_view key, std::string_view defaultValue,
                                  std::string_view file, XmlDoc* document, int codePage) {
    std::string text = GetXmlProfileString(path, key, defaultValue, file, document);
    // The default comes back with the bytes the caller gave, whatever the code page. A stored "é",
    // the bytes C3 A9, comes back for 1252 as the single byte E9.
    if (text == defaultValue) {
        return text;
    }
    switch (codePage) {
    case 65001:
        return text;
    case 1252:
        return Utf8ToCp1252(text);
    }
    return std::string(defaultValue);
}

std::vector<XmlProfileKey> GetXmlProfileSection(std::string_view path, std::string_view file) {
    XmlProfileDocument profile(file, nullptr);
    const XmlElem* section = profile.FindSection(path);
    std::vector<XmlProfileKey> keys;
    // An empty span stands in for a missing section, so the loop does not run. The attributes
    // belong to `profile`, so it has to outlive the loop; the keys returned hold their own
    // strings.
    for (const auto& attribute : section ? section->GetAttributes() : std::span<const std::unique_ptr<XmlAttr>>()) {
        keys.push_back({attribute->GetName(), attribute->GetValue()});
    }
    return keys;
}

std::vector<std::string> GetXmlProfileSectionNames(std::string_view path, std::string_view file) {
    XmlProfileDocument profile(file, nullptr);
    const XmlElem* section = profile.FindSection(path);
    std::vector<std::string> names;
    for (const auto& child : section ? section->GetChildren() : std::span<const XmlChildPtr>()) {
        // A child slot can be null; it gives no name, so the result can be shorter than the child
        // list.
        if (child) {
            names.push_back(child->GetName());
        }
    }
    return names;
}

int RenameXmlProfileSection(std::string_view path, std::string_view newName, std::string_view file,
                            XmlDoc* document) {
    XmlProfileDocument profile(file, document);
    XmlElem* section = profile.FindSection(path);
    // A missing section returns before Finish, so renaming in a file that does not exist does not
    // create it.
    if (section == nullptr || !profile.IsWritable()) {
        return 0;
    }
    section->SetName(newName);
    return profile.Finish() ? 1 : 0;
}
