// viewer/LogoPicture.h: the user's logo that the page header shows at its right.
#pragma once

#include "ui/Image.h"

class CLayeredSettings;
class IImageDecoder;
struct CResultFile;

// Largest logo file read.
inline constexpr std::size_t kMaxLogoFileBytes = std::size_t{16} << 20;

// The file named by "Files"/"Logo File" (else the installed default, else "logo.jpg" in the
// working folder), decoded; an empty image, and no message, when it is missing, unreadable or
// no picture.
CImage LoadLogoPicture(const CLayeredSettings& settings, const IImageDecoder& decoder);

// Gives the logo to the page header of every section.
void GiveLogoToHeaders(CResultFile& file, const CImage& logo);
