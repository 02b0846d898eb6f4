// simulation/SimPageStorage.cpp: the run base in the project document and in clipboard text.
#include "simulation/SimPage.h"

#include "model/TextLineReader.h"
#include "platform/Archive.h"

void CSimPage::Serialize(CArchive& ar) {
    CInputPage::Serialize(ar);
    const std::size_t count = resultFlags.size();
    SerializeByteArray(ar, resultFlags);
    if (ar.IsStoring()) {
        ar << outputPath;
        return;
    }
    FitFlags(resultFlags, count);
    ar >> outputPath;
}

void CSimPage::WriteText(std::string& text) {
    text += std::to_string(resultFlags.size()) + '\n';
    for (const std::uint8_t flag : resultFlags) {
        text += std::to_string(flag) + '\n';
    }
    text += outputPath + '\n';
}

// Flags of another count take the run's count: surplus ones are dropped, missing ones are on,
// and any value but 0 is on.
void CSimPage::FitFlags(std::vector<std::uint8_t>& flags, std::size_t count) {
    flags.resize(count, 1);
    for (std::uint8_t& flag : flags) {
        flag = flag != 0 ? 1 : 0;
    }
}

bool CSimPage::ReadText(std::string_view& text) {
    if (!CInputPage::ReadText(text)) {
        return false;
    }
    std::vector<std::uint8_t> flags = resultFlags;
    CTextLineReader reader(text);
    const int count = reader.Int();
    if (!reader.Ok() || !ReadFlags(reader, count, flags)) {
        return false;
    }
    const std::string path = reader.Text();
    if (!reader.Ok()) {
        return false;
    }
    resultFlags = std::move(flags);
    outputPath = ValidUtf8(path);
    return true;
}

// The count may come from anywhere: only the flags the run has take a value.
bool CSimPage::ReadFlags(CTextLineReader& reader, int count, std::vector<std::uint8_t>& flags) {
    if (count < 0) {
        return false;
    }
    for (int i = 0; i < count && reader.Ok(); ++i) {
        const int value = reader.Int();
        if (static_cast<std::size_t>(i) < flags.size()) {
            flags[static_cast<std::size_t>(i)] = value != 0 ? 1 : 0;
        }
    }
    return reader.Ok();
}
