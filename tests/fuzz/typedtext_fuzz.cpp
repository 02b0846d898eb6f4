// Text that users type or paste, read by the user interface: numbers in fields, file filters,
// message placeholders, sort order, line breaks and word wrap. Any bytes must read without
// harm, and what is read must keep its promises.
#include "ui/CanvasText.h"
#include "ui/Collate.h"
#include "ui/FileDialogs.h"
#include "ui/MessageFormat.h"
#include "ui/NumberText.h"
#include "ui/RecordingCanvas.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// Aborts instead of using assert, so a broken promise still stops the run when NDEBUG is defined.
void Require(bool promise) {
    if (!promise) {
        std::abort();
    }
}

void CheckNumbers(std::string_view text) {
    const CLeadingNumber number = ReadLeadingDecimal(text);
    // Infinity passes here, but NaN must not: it is unequal to itself, so the comparison below
    // would fail.
    Require(number.length <= text.size() && !std::isnan(number.value));
    if (number.length > 0) {
        // The value may not depend on what follows the number: if "12ab" gives length 2, "12"
        // alone must give the same value.
        Require(ReadLeadingDecimal(text.substr(0, number.length)).value == number.value);
    }
    const CLeadingInteger integer = ReadLeadingInteger(text);
    Require(integer.length <= text.size());
    const CNumberText one = ReadNumberText(text);
    // Any kind other than One must leave the value at zero.
    Require(one.kind == NumberTextKind::One || one.value == 0);
    Require(!ReadOneNumber(text) || std::isfinite(*ReadOneNumber(text)));
    const std::optional<std::int64_t> whole = ReadOneInteger(text);
    // One direction only: a text read as an integer must also read as one number without a
    // fraction.
    Require(!whole || (one.kind == NumberTextKind::One && std::trunc(one.value) == one.value));
}

void CheckLines(std::string_view text) {
    for (std::string_view line : SplitLines(text)) {
        Require(line.find_first_of("\r\n") == std::string_view::npos);
    }
    CRecordingCanvas canvas;
    // The first byte doubles as the wrap width, 0 to 255: text starting with "A" wraps at 65.
    const int width = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    for (const std::string& line : WrapText(canvas, text, width)) {
        Require(line.find_first_of("\r\n") == std::string::npos);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckNumbers(text);
    CheckLines(text);
    const std::string_view a = text.substr(0, size / 2);
    const std::string_view b = text.substr(size / 2);
    // Swapping the sides must negate the result exactly, so sign and magnitude both count.
    Require(CompareUiText(a, b) == -CompareUiText(b, a));
    Require(CompareUiText(a, a) == 0);
    ParseFileFilter(text);
    FormatMessageText(text, {a, b});
    return 0;
}
