// model/XmlRange.h: the numbers a field of an element takes from a file.
#pragma once

// In the program's unit. Every reader of the field (project XML, gbXML) takes the same, so that
// a project the program reads from one file can be written and read back.
struct CXmlRange {
    float minimum;
    float maximum;
    constexpr bool Contains(float value) const { return value >= minimum && value <= maximum; }
};
