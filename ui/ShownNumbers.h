// ui/ShownNumbers.h: the numbers a window's data exchange wrote into its fields, so that a field
// the user left as it was gives its number back unrounded.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class CWnd;

// A number field shows its value rounded to a few decimals; reading that text back would round
// the value every time a page or dialog takes its fields, so that OK without an edit changed what
// it showed. So each number the window's data exchange writes into a field (a fill) is kept with
// the text it made: while the field still shows that text, the field's number is the one written,
// to the bit. A field whose text changed since (typed, pasted, or set by a handler) reads as its
// text reads. A window keeps one of these for its own fields (CWnd::ShownNumbers), by control id.
class CShownNumbers {
public:
    void Remember(int id, std::string text, float value);
    void Forget(int id) { shown.erase(id); }
    void Clear() { shown.clear(); }
    // The number written into field `id`, while the field still shows `text`.
    std::optional<float> Find(int id, std::string_view text) const;

private:
    struct CShown {
        std::string text;
        float value = 0;
    };

    std::map<int, CShown> shown;
};

// Before code writes `text` for `value` into `window`'s field `id`: the window's data exchange
// keeps the pair; a handler's write is a change of the field, whose number is then its text's.
void RememberShownNumber(CWnd& window, int id, std::string text, float value);
// The number the data exchange wrote into `window`'s field `id`, while the field still shows it.
std::optional<float> KeptNumber(const CWnd& window, int id);
