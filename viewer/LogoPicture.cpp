// viewer/LogoPicture.cpp: reading and decoding the user's logo file.
#include "viewer/LogoPicture.h"

#include "platform/DataFileSettings.h"
#include "platform/FileIO.h"
#include "platform/LayeredSettings.h"
#include "results/Header.h"
#include "results/ResultFile.h"
#include "ui/ImageDecoder.h"

// Reads the user's logo from the file the settings name and hands the decoded image to the page
// headers of a result file. A failed read and an empty file both end in an empty image before the
// decoder is called.
CImage LoadLogoPicture(const CLayeredSettings& settings, const IImageDecoder& decoder) {
    const std::string path = GetDataFileName(settings, kLogoFileSetting);
    std::string error;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(path, kMaxLogoFileBytes, error);
    if (!bytes || bytes->empty()) {
        return {};
    }
    return decoder.Decode(*bytes);
}

void GiveLogoToHeaders(CResultFile& file, const CImage& logo) {
    for (CResultSection& section : file.sections) {
        if (!section.items.empty()) {
            // Only a section's first item is looked at; if it is no CHeader, the cast gives null
            // and the section is passed over.
            if (auto* header = dynamic_cast<CHeader*>(section.items.front().get())) {
                header->SetUserLogo(logo);
            }
        }
    }
}
