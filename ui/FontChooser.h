// ui/FontChooser.h: the standard font dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CWnd;

// A screen font as the font dialog shows and gives it.
struct CFontChoice {
    std::string face;
    double points = 0; // [pt]
    int weight = 0;    // 400 normal, 700 bold; 0 the default
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const CFontChoice&, const CFontChoice&) = default;
};

class IFontChooser {
public:
    virtual ~IFontChooser() = default;
    // The dialog opened on `font`, listing screen fonts, owned by `parent`; none on cancel.
    virtual std::optional<CFontChoice> ChooseFont(const CFontChoice& font, CWnd* parent) = 0;
};

// The test double: each dialog takes the next queued answer (a font, or a cancel; with none
// queued it cancels) and the fonts it opened on are kept.
class CScriptedFontChooser : public IFontChooser {
public:
    void Answer(CFontChoice font) { answers.emplace_back(std::move(font)); }
    void Cancel() { answers.emplace_back(std::nullopt); }
    const std::vector<CFontChoice>& GetOpenedOn() const { return openedOn; }

    std::optional<CFontChoice> ChooseFont(const CFontChoice& font, CWnd*) override {
        openedOn.push_back(font);
        if (answers.empty()) {
            return std::nullopt;
        }
        std::optional<CFontChoice> answer = std::move(answers.front());
        answers.erase(answers.begin());
        return answer;
    }

private:
    std::vector<std::optional<CFontChoice>> answers;
    std::vector<CFontChoice> openedOn;
};
