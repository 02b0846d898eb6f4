// qt/QtFileKinds.h: the kinds of file the backend writes through Qt's writers, each told by the mark
// its format begins with or its root element.
#pragma once

#include "ui/FileKind.h"

inline constexpr CFileKind kPdfFileKind = FileKindStartingWith("en PDF-fil", "%PDF-");
inline constexpr CFileKind kPngFileKind = FileKindStartingWith("en PNG-fil", "\x89PNG\r\n\x1A\n");
inline constexpr CFileKind kSvgFileKind = FileKindOfXmlRoot("en SVG-fil", "svg");
