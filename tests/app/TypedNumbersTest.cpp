// Every kind of field a user types a number into reads it by one rule: one number, with a unit or
// a word after it or not, is taken; a number that another follows ("1 200", "1.200,5", "2,5,1")
// is refused with the field's own message, the field keeping its text and the focus, and nothing
// is taken. Whole-number fields refuse a fraction.
#include "app/WindowDlg.h"
#include "model/Expert.h"
#include "model/Zone.h"
#include "platform/TrimText.h"
#include "reference/Database.h"
#include "reference/Person.h"
#include "shell/CommandIds.h"
#include "ui/UserDriver.h"

#include "EditingFixture.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

constexpr int kPersonList = 15; // the database's list of person types

struct CTypedText {
    const char* text;
    std::optional<double> number; // the one number it holds; none for no number or several
};

constexpr CTypedText kTexts[] = {
    {"12,5 m2", 12.5},  {"0,18 W/m2K", 0.18}, {"12.5", 12.5}, {"-0,5", -0.5},  {"1e3", 1000},
    {" 7 ", 7},         {"2,0", 2},           {"1 200", {}},  {"1.200,5", {}}, {"2,5,1", {}},
    {"12,5,0", {}},     {"1\u00A0200", {}},   {"1'200", {}},  {"1_5", {}},     {"1\u2007200", {}},
    {"1\u3000200", {}}, {"100 x 2", {}},      {"20 °C", 20},  {"abc", {}},     {"", {}},
};

// What became of a typed text: the value its element or dialog holds afterwards, the messages
// shown, and whether a refused field still shows the text and has the focus.
struct CTyped {
    double held = 0;
    std::vector<std::string> messages;
    bool keptTextAndFocus = false;
};

// A kind of field: the range it takes, whether only whole numbers, its message for a text that
// is not one number and, in a whole-number field, for a fraction ("{}" stands for the text
// quoted), for one outside its range, and how a user types into it.
struct CFieldKind {
    const char* name;
    double minimum;
    double maximum;
    bool whole;
    std::string notANumber;
    std::string notWhole;
    std::string outOfRange;
    std::function<CTyped(const std::string& text)> type;
};

class TypedNumbersTest : public EditingTest {
protected:
    TypedNumbersTest() {
        zone = &dynamic_cast<CZone&>(Add(Project(), kCmdInsertZone, "Sone"));
        CInputPage& facade = Add(*zone, kCmdInsertWall, "Fasade");
        window = &dynamic_cast<CWindow&>(Add(facade, kCmdInsertWindow, "Vindu"));
    }

    std::vector<std::string> MessagesSince(std::size_t before) {
        const std::vector<std::string> all = test.Messages();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    // Types into field `id` of `element`'s page and picks the project in the tree; after a
    // refusal, types a number the field takes and leaves.
    CTyped TypeOnPage(CInputPage& element, int id, const std::string& text,
                      const std::function<double()>& held) {
        Choose(element);
        CUserDriver page(test.Ui(), *View().GetCurrentPage());
        page.Type(id, text);
        const std::size_t before = test.Messages().size();
        Tree().UserSelect(Project().GetTreeItem(), SelectionCause::Mouse);
        CTyped typed;
        typed.messages = MessagesSince(before);
        if (Current() == &element) {
            typed.keptTextAndFocus = page.Find(id).GetWindowText() == text && page.Find(id).HasFocus();
            typed.held = held();
            page.Type(id, "3");
            Choose(Project());
            return typed;
        }
        typed.held = held();
        return typed;
    }

    // Types into field `id` of the dialog that `open` runs and presses OK; Escape after a refusal.
    CTyped TypeInDialog(const std::function<void()>& open, int id, const std::string& text,
                        const std::function<double()>& held) {
        CTyped typed;
        const std::size_t before = test.Messages().size();
        test.Then([&](CUserDriver& user) {
            user.Type(id, text);
            user.Click(IDOK);
            if (test.Messages().size() > before) {
                typed.keptTextAndFocus = user.Find(id).GetWindowText() == text && user.Find(id).HasFocus();
                user.Escape();
            }
        });
        open();
        EXPECT_EQ(test.PendingSteps(), 0u);
        typed.messages = MessagesSince(before);
        typed.held = held();
        return typed;
    }

    CZone* zone = nullptr;
    CWindow* window = nullptr;
};

TEST_F(TypedNumbersTest, EveryKindOfFieldTakesOneNumberAndRefusesSeveral) {
    float glazingU = 0;
    const CFieldKind kinds[] = {
        {"page number with a unit", 0, 500000, false,
         "Feil ved inntasting. Verdien '{}' for \"Oppvarmet bruksareal (BRA)\" er ikke ett tall", "",
         "Feil ved inntasting, Verdien \"Oppvarmet bruksareal (BRA)\" må ligge i området 0,000 - 500000,000",
         [this](const std::string& text) {
             return TypeOnPage(*zone, 1091, text, [this] { return zone->GetValues().floorArea; });
         }},
        {"page whole number", 1, 10000, true,
         "Feil ved inntasting. Verdien '{}' for \"Antall (like) vinduer\" er ikke ett tall",
         "Feil ved inntasting. Verdien '{}' for \"Antall (like) vinduer\" er ikke et helt tall",
         "Inndatafeil: Legg inn et heltall mellom 1 og 10000.",
         [this](const std::string& text) {
             return TypeOnPage(*window, 1067, text, [this] { return window->GetInputs().size.number; });
         }},
        {"dialog number", 0.01, 100, false,
         "Feil ved inntasting. Verdien '{}' for \"Termisk konduktivitet\" er ikke ett tall", "",
         "Feil ved inntasting, Verdien \"Varmeledningsevne varmelagrende lag\" må ligge i området 0,010 - "
         "100,000",
         [this](const std::string& text) {
             return TypeInDialog(
                 [this] { Run(kCmdExpertValues); }, 1090, text,
                 [this] { return Document().GetExpert().Get(ExpertValue::AccLayerConductance); });
         }},
        {"list-editing cell", 0.01, 20, false,
         "Feil ved inntasting. Verdien '{}' for \"Uverdi vindusrute\" er ikke ett tall", "",
         "Feil ved inntasting, Verdien \"Uverdi vindusrute\" må ligge i området 0,010 - 20,000",
         [this, &glazingU](const std::string& text) {
             CWindowDlg dialog(test.Ui(), app->GetDatabase(), *window);
             window->GetGlazingData(dialog.Data());
             dialog.Data().ownWindowType = 1;
             dialog.Data().uValuePane = glazingU;
             return TypeInDialog([&dialog] { dialog.DoModal(); }, 1071, text,
                                 [&dialog, &glazingU] {
                                     glazingU = dialog.Data().uValuePane;
                                     return glazingU;
                                 });
         }},
        {"database item dialog", 0, 1000, false,
         "Feil ved inntasting. Verdien '{}' for \"Varmeavgivelse\" er ikke ett tall", "",
         "Inndatafeil: Legg inn et tall mellom 0 og 1000.",
         [this](const std::string& text) {
             auto& person = static_cast<CPerson&>(*app->GetDatabase()->GetList(kPersonList).front());
             return TypeInDialog([this, &person] { person.Edit(test.App(), test.Ui(), nullptr); }, 1199, text,
                                 [&person] { return person.GetSummer().heatGain; });
         }},
    };
    for (const CFieldKind& kind : kinds) {
        glazingU = 1.0f;
        for (const CTypedText& typed : kTexts) {
            SCOPED_TRACE(std::string(kind.name) + ": \"" + typed.text + "\"");
            const double before = kind.type(" 3 ").held;
            const CTyped after = kind.type(typed.text);
            const bool number = typed.number && (!kind.whole || std::trunc(*typed.number) == *typed.number);
            const bool inRange = number && *typed.number >= kind.minimum && *typed.number <= kind.maximum;
            if (inRange) {
                EXPECT_TRUE(after.messages.empty());
                EXPECT_FLOAT_EQ(static_cast<float>(after.held), static_cast<float>(*typed.number));
                continue;
            }
            std::string refusal = number ? kind.outOfRange : typed.number ? kind.notWhole : kind.notANumber;
            if (const std::size_t at = refusal.find("{}"); at != std::string::npos) {
                refusal.replace(at, 2, TrimWhiteSpace(typed.text));
            }
            EXPECT_EQ(after.messages, std::vector<std::string>{refusal});
            EXPECT_TRUE(after.keptTextAndFocus);
            EXPECT_EQ(after.held, before);
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
