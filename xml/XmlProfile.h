// xml/XmlProfile.h: settings kept in XML files as in INI files: a section is the element at a
// path below the root ("settings\net"), a key one of its attributes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class XmlDoc;

// Every operation works on the document when one is given (nothing is loaded or saved then), else
// on the file, loaded for the call. A file that does not exist reads as an empty root named
// "root"; the first write creates it. Readers give the default when the file, the section or the
// key is missing or the value is empty. Writers return 1 when the change is made: in the given
// document, or saved to the file (UTF-8, through a temporary file). They return 0, leaving the
// file as it was, when it exists but did not load cleanly (unreadable, no XML, or an element
// without its end), as saving what was read would lose the rest, and when the save fails.
// Numbers are stored as the C library prints them and read as XmlNumberText.h describes; binary
// data as Base64 with every line break written as "__".

std::string GetXmlProfileString(std::string_view path, std::string_view key, std::string_view defaultValue,
                                std::string_view file, XmlDoc* document = nullptr);
// A null value removes the key, a null key the section (XmlDoc::SetProfileValue).
int WriteXmlProfileString(std::string_view path, std::optional<std::string_view> key,
                          std::optional<std::string_view> value, std::string_view file, XmlDoc* document = nullptr);
// The value given in the system code page (Windows-1252), stored as UTF-8.
int WriteXmlProfileStringA(std::string_view path, std::optional<std::string_view> key, std::string_view value,
                           std::string_view file);
// The value given as UTF-16, stored as UTF-8.
int WriteXmlProfileStringW(std::string_view path, std::optional<std::string_view> key, std::u16string_view value,
                           std::string_view file, XmlDoc* document = nullptr);
int WriteXmlProfileStringWide(std::string_view path, std::optional<std::string_view> key, std::u16string_view value,
                              std::string_view file);
// The value converted to the code page: 65001 (UTF-8) or 1252 (Windows-1252, '?' for what it
// cannot hold); the default, unconverted, when the value equals it or for any other code page.
std::string GetXmlProfileStringCP(std::string_view path, std::string_view key, std::string_view defaultValue,
                                  std::string_view file, XmlDoc* document, int codePage);

std::uint32_t GetXmlProfileUInt(std::string_view path, std::string_view key, std::uint32_t defaultValue,
                                std::string_view file, XmlDoc* document = nullptr);
int GetXmlProfileInt(std::string_view path, std::string_view key, int defaultValue, std::string_view file,
                     XmlDoc* document = nullptr);
std::int64_t GetXmlProfileInt64(std::string_view path, std::string_view key, std::int64_t defaultValue,
                                std::string_view file, XmlDoc* document = nullptr);
std::uint64_t GetXmlProfileUInt64(std::string_view path, std::string_view key, std::uint64_t defaultValue,
                                  std::string_view file, XmlDoc* document = nullptr);
double GetXmlProfileFloat(std::string_view path, std::string_view key, double defaultValue, std::string_view file,
                          XmlDoc* document = nullptr);
int WriteXmlProfileUInt(std::string_view path, std::string_view key, std::uint32_t number, std::string_view file,
                        XmlDoc* document = nullptr);
int WriteXmlProfileInt(std::string_view path, std::string_view key, int number, std::string_view file,
                       XmlDoc* document = nullptr);
int WriteXmlProfileUInt64(std::string_view path, std::string_view key, std::uint64_t number, std::string_view file,
                          XmlDoc* document = nullptr);
int WriteXmlProfileInt64(std::string_view path, std::string_view key, std::int64_t number, std::string_view file,
                         XmlDoc* document = nullptr);
int WriteXmlProfileFloat(std::string_view path, std::string_view key, double number, std::string_view file,
                         XmlDoc* document = nullptr);

// At most `maxBytes` of the decoded value; the default is a text in the stored form.
std::vector<std::uint8_t> GetXmlProfileBinary(std::string_view path, std::string_view key,
                                              std::string_view defaultText, std::size_t maxBytes,
                                              std::string_view file, XmlDoc* document = nullptr);
int WriteXmlProfileBinary(std::string_view path, std::string_view key, std::span<const std::uint8_t> data,
                          std::string_view file, XmlDoc* document = nullptr);

struct XmlProfileKey {
    std::string name;  // unescaped
    std::string value; // unescaped
};
// The keys of the section of the file, in attribute order; none for a missing section.
std::vector<XmlProfileKey> GetXmlProfileSection(std::string_view path, std::string_view file);
// The unescaped names of the section's subsections.
std::vector<std::string> GetXmlProfileSectionNames(std::string_view path, std::string_view file);
// Gives the section the name (stored escaped); 0 when the section is missing.
int RenameXmlProfileSection(std::string_view path, std::string_view newName, std::string_view file,
                            XmlDoc* document = nullptr);
