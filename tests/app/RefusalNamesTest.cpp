// A refusal names its field by the label the page or dialog shows for it: a name of its own made
// "Bruksareal i uoppvarmede rom" into "Oppvarmet gulvareal" and the window's right fin into its
// left. Every number field of every page kind and of the dialogs a user opens from the menu is
// given a text that is not one number and left; the name the refusal quotes is the label's.
#include "app/ConstrDlg.h"
#include "app/DoorDlg.h"
#include "app/ShadingDlg.h"
#include "app/WindowDlg.h"
#include "envelope/ConstrPage.h"
#include "envelope/Door.h"
#include "envelope/Window.h"
#include "pages/InputPropPage.h"
#include "reference/Database.h"
#include "shell/CommandIds.h"
#include "ui/ControlLabel.h"
#include "ui/Edit.h"
#include "ui/UserDriver.h"

#include "ElementKinds.h"
#include "PageTabs.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

constexpr std::string_view kNotOneNumber = "1 2";

// The name the refusal `message` of kNotOneNumber gives its field ("" when it names none); nothing
// for another message.
std::optional<std::string> NameInRefusal(std::string_view message) {
    const std::string quoted = "Verdien '" + std::string(kNotOneNumber) + "' ";
    const std::size_t at = message.find(quoted);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = message.substr(at + quoted.size());
    if (!rest.starts_with("for \"")) {
        return std::string();
    }
    rest.remove_prefix(5);
    return std::string(rest.substr(0, rest.find('"')));
}

// Thrown to stop the walk over the tabs where the field sought takes input, that tab shown.
struct CReached {};

void CollectEdits(CWnd& window, std::vector<CWnd*>& edits) {
    for (CWnd* child : window.GetChildren()) {
        if (dynamic_cast<CEdit*>(child) != nullptr) {
            edits.push_back(child);
        }
        CollectEdits(*child, edits);
    }
}

// The ids of the edits of `window` that a user can type into on some tab, in tab order.
std::vector<int> ReachableEdits(CWnd& window) {
    std::vector<int> ids;
    const auto collect = [&window, &ids] {
        std::vector<CWnd*> edits;
        CollectEdits(window, edits);
        for (const CWnd* edit : edits) {
            if (edit->CanTakeInput() && std::ranges::find(ids, edit->GetDlgCtrlID()) == ids.end()) {
                ids.push_back(edit->GetDlgCtrlID());
            }
        }
    };
    collect();
    std::set<CTabCtrl*> clicked;
    ClickEveryTab(window, clicked, collect);
    return ids;
}

// Clicks through the tabs of `window` as a user does until the field `id` takes input.
void Reach(CUserDriver& user, int id) {
    const auto reached = [&user, id] {
        if (user.Find(id).CanTakeInput()) {
            throw CReached{};
        }
    };
    try {
        reached();
        std::set<CTabCtrl*> clicked;
        ClickEveryTab(user.Root(), clicked, reached);
    } catch (const CReached&) {
        return;
    }
    throw std::logic_error("field " + std::to_string(id) + " not reached");
}

class RefusalNames : public ElementKindsTest {
protected:
    RefusalNames() {
        EXPECT_TRUE(Document().ImportXml(
            (std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "to-soner.xml").string()));
    }

    std::vector<std::string> MessagesSince(std::size_t before) {
        const std::vector<std::string> all = test.Messages();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    // Checks what `messages` hold after kNotOneNumber was typed into a field labelled `label`:
    // nothing for a text field, else one refusal that names the field by its label.
    void ExpectNamedByLabel(const std::string& label, const std::vector<std::string>& messages) {
        if (messages.empty()) {
            return;
        }
        ASSERT_EQ(messages.size(), 1u) << messages.front();
        const std::optional<std::string> name = NameInRefusal(messages.front());
        ASSERT_TRUE(name.has_value()) << messages.front();
        EXPECT_FALSE(label.empty()) << "a number field without a label";
        EXPECT_EQ(*name, label);
        ++refused;
    }

    // Types kNotOneNumber into the field `id` of `element`'s page and leaves the page for `elsewhere`;
    // after a refusal, types back what it showed and leaves again.
    void TypeAndLeave(CInputPage& element, int id, CInputPage& elsewhere) {
        Choose(element);
        CUserDriver user(test.Ui(), *View().GetCurrentPage());
        Reach(user, id);
        const std::string shown = user.Find(id).GetWindowText();
        const std::string label = ControlLabel(user.Find(id));
        user.Type(id, kNotOneNumber);
        const std::size_t before = test.Messages().size();
        Tree().UserSelect(elsewhere.GetTreeItem(), SelectionCause::Mouse);
        ExpectNamedByLabel(label, MessagesSince(before));
        if (Current() == &element) {
            user.Type(id, shown);
            Tree().UserSelect(elsewhere.GetTreeItem(), SelectionCause::Mouse);
            EXPECT_EQ(Current(), &elsewhere) << "the page refuses what it showed";
        }
    }

    // Opens the dialog with `open` for every field a user can type into on it: types kNotOneNumber
    // there, presses OK and, after a refusal, Escape.
    void TypeInEveryField(const std::function<void()>& open) {
        std::vector<int> ids;
        test.Then([&ids](CUserDriver& user) {
            ids = ReachableEdits(user.Root());
            user.Escape();
        });
        open();
        for (const int id : ids) {
            SCOPED_TRACE("field " + std::to_string(id));
            const std::size_t before = test.Messages().size();
            test.Then([&](CUserDriver& user) {
                Reach(user, id);
                user.Type(id, kNotOneNumber);
                const std::string label = ControlLabel(user.Find(id));
                user.Click(IDOK);
                ExpectNamedByLabel(label, MessagesSince(before));
                if (test.Messages().size() > before) {
                    user.Escape();
                }
            });
            open();
            EXPECT_EQ(test.PendingSteps(), 0u);
        }
    }

    int refused = 0;
};

TEST_F(RefusalNames, EveryPageNamesARefusedFieldByItsLabel) {
    for (const auto& [type, element] : OneOfEachKind()) {
        SCOPED_TRACE(std::string(kElementTypes.at(type).title));
        CInputPage& elsewhere =
            element == &Project() ? static_cast<CInputPage&>(*Document().GetClimate()) : Project();
        Choose(*element);
        for (const int id : ReachableEdits(*View().GetCurrentPage())) {
            if (id == PageControl::kName || id == PageControl::kComment) {
                continue;
            }
            SCOPED_TRACE("field " + std::to_string(id));
            TypeAndLeave(*element, id, elsewhere);
        }
    }
    EXPECT_GT(refused, 100);
}

TEST_F(RefusalNames, EveryDialogNamesARefusedFieldByItsLabel) {
    CInputPage& zone = *ZonesOf(Document()).at(0);
    const std::map<int, CInputPage*> kinds = OneOfEachKind();
    Choose(zone);
    {
        SCOPED_TRACE("global changes");
        TypeInEveryField([this] { Run(kCmdGlobalChanges); });
    }
    auto& window = dynamic_cast<CWindow&>(*kinds.at(ElementType::Window));
    {
        SCOPED_TRACE("window");
        CWindowDlg dialog(test.Ui(), app->GetDatabase(), window);
        window.GetGlazingData(dialog.Data());
        dialog.Data().ownWindowType = 1;
        dialog.Data().ownFrame = 1;
        TypeInEveryField([&dialog] { dialog.DoModal(); });
    }
    {
        SCOPED_TRACE("shading");
        CShadingDlg dialog(test.Ui(), app->GetDatabase());
        window.GetShadingData(dialog.Data());
        dialog.Data().ownConstShading = 1;
        dialog.Data().ownVarShading = 1;
        TypeInEveryField([&dialog] { dialog.DoModal(); });
    }
    {
        SCOPED_TRACE("construction");
        CConstrDlg dialog(test.Ui(), app->GetDatabase(), 4, 1);
        dynamic_cast<CConstrPage&>(*kinds.at(ElementType::Wall)).GetConstructionData(dialog.Data());
        dialog.Data().ownConstruction = 1;
        dialog.Data().ownLayer = 1;
        TypeInEveryField([&dialog] { dialog.DoModal(); });
    }
    {
        SCOPED_TRACE("door");
        CDoorDlg dialog(test.Ui(), app->GetDatabase());
        dynamic_cast<CDoor&>(*kinds.at(ElementType::Door)).GetDoorData(dialog.Data());
        dialog.Data().ownUValue = 1;
        TypeInEveryField([&dialog] { dialog.DoModal(); });
    }
    EXPECT_GT(refused, 10);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
