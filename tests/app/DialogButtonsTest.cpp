// The buttons of the small dialogs that list editing, the run pages' documentation and the
// user-defined values open: every caption in Bokmål, as in the program's other dialogs.
#include "app/ConstrDlg.h"
#include "app/DoorDlg.h"
#include "app/ShadingDlg.h"
#include "app/WindowDlg.h"
#include "envelope/Window.h"
#include "pages/InputDocDlg.h"
#include "reference/UserDefDatabaseDlg.h"
#include "shell/CommandIds.h"

#include "EditingFixture.h"

#include <functional>
#include <memory>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// Each dialog is opened modally and closed again while a queued step reads its push buttons, and
// the captions are compared with the expected list. The fixture builds a zone, a facade and a
// window first, because the window dialog needs a real window to work on.
class DialogButtonsTest : public EditingTest {
protected:
    // Each element is added below the one before it. The cast to a reference throws if the command
    // made something other than a window.
    DialogButtonsTest() {
        CInputPage& zone = Add(Project(), kCmdInsertZone, "Sone");
        CInputPage& facade = Add(zone, kCmdInsertWall, "F");
        window = &dynamic_cast<CWindow&>(Add(facade, kCmdInsertWindow, "V"));
    }

    // The captions of the push buttons of `dialog`, in template order, as the user sees them.
    std::vector<std::string> ButtonCaptions(CDialog& dialog) {
        std::vector<std::string> captions;
        // Queued before `DoModal`, which does not return until the dialog closes. The reference to
        // `captions` stays valid because the step runs inside that call.
        test.Then([&captions](CUserDriver& user) {
            for (const CWnd* child : user.Root().GetChildren()) {
                const ControlKind kind = child->GetKind();
                // The default button has a kind of its own, so testing for `PushButton` alone
                // would miss it.
                if (kind == ControlKind::PushButton || kind == ControlKind::DefPushButton) {
                    captions.push_back(child->GetWindowText());
                }
            }
            // Closes the dialog; without it `DoModal` would wait on.
            user.Escape();
        });
        dialog.DoModal();
        return captions;
    }

    // Owned by the project's tree.
    CWindow* window = nullptr;
    UserDefList userDefined;
};

TEST_F(DialogButtonsTest, EveryButtonSpeaksBokmal) {
    struct CCase {
        const char* dialog;
        // A factory rather than a finished dialog, so that each one is built only when its turn
        // comes.
        std::function<std::unique_ptr<CDialog>()> make;
        std::vector<std::string> captions;
    };
    const CDatabase* database = app->GetDatabase();
    // The item dialogs write "Hjelp..." with dots, the last two cases without.
    const std::vector<std::string> itemButtons{"OK", "Avbryt", "Hjelp..."};
    const CCase cases[] = {
        {"construction", [&] { return std::make_unique<CConstrDlg>(test.Ui(), database, 4, 1); },
         itemButtons},
        {"door", [&] { return std::make_unique<CDoorDlg>(test.Ui(), database); }, itemButtons},
        {"window", [&] { return std::make_unique<CWindowDlg>(test.Ui(), database, *window); }, itemButtons},
        {"shading", [&] { return std::make_unique<CShadingDlg>(test.Ui(), database); }, itemButtons},
        {"input documentation",
         [&] { return std::make_unique<CInputDocDlg>(test.Ui()); },
         {"OK", "Avbryt", "Hjelp"}},
        {"user-defined values",
         [&] { return std::make_unique<CUserDefDatabaseDlg>(test.Ui(), userDefined, 0); },
         {"Legg inn ny verdi...", "Oppdater valgt verdi...", "Slett valgt verdi", "OK", "Avbryt", "Hjelp"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        const std::unique_ptr<CDialog> dialog = c.make();
        // Whole lists are compared, so a missing, added or moved button fails as well as a wrong
        // caption.
        EXPECT_EQ(ButtonCaptions(*dialog), c.captions);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
