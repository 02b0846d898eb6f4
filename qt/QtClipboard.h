// qt/QtClipboard.h: the desktop's clipboard.
#pragma once

#include "ui/Clipboard.h"

#include <QString>

#include <map>

// Text goes as plain text; a vector picture (SVG bytes) goes as SVG beside a PNG of it, so that
// programs without SVG take the bitmap; a registered format goes under a private MIME type
// made from its name ("tervak_input" is "application/x-tervak_input").
class CQtClipboard : public IClipboard {
public:
    ClipboardFormat RegisterFormat(std::string_view name) override;
    bool SetData(std::vector<std::pair<ClipboardFormat, std::string>> items) override;
    std::optional<std::string> GetData(ClipboardFormat format) const override;
    bool IsFormatAvailable(ClipboardFormat format) const override;

    // The MIME type of a format; empty for one that was never registered.
    QString MimeType(ClipboardFormat format) const;

private:
    std::map<std::string, ClipboardFormat, std::less<>> registered;
};
