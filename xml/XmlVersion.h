// xml/XmlVersion.h: the version of the XML document library.
#pragma once

struct XmlLibraryVersion {
    int major;
    int minor;
    const char* date;
};

constexpr XmlLibraryVersion GetXmlLibraryVersion() { return {1, 96, "19-06-2010"}; }
