// Qt's dialogs that the programs open, in Bokmål: every text they ask the translator for, and
// every text they show, is free of the Nynorsk and English words a user met there before.
#include "QtUiFixture.h"
#include "qt/QtFileDialogs.h"
#include "qt/QtFontChooser.h"
#include "qt/QtMessageBox.h"
#include "qt/QtNorwegianTexts.h"
#include "qt/QtPrinterService.h"
#include "qt/QtPrinting.h"
#include "ui/Printable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace TERVAK_TEST_UNIT {

namespace {

// Asked first while it is installed: notes what Qt asks for and answers nothing, so that the
// program's own translator answers.
class CRecordingTranslator : public QTranslator {
public:
    CRecordingTranslator() { QCoreApplication::installTranslator(this); }
    ~CRecordingTranslator() override { QCoreApplication::removeTranslator(this); }
    CRecordingTranslator(const CRecordingTranslator&) = delete;
    CRecordingTranslator& operator=(const CRecordingTranslator&) = delete;

    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (context != nullptr && sourceText != nullptr) {
            asked.emplace(context, sourceText);
        }
        return {};
    }
    bool isEmpty() const override { return false; }

    mutable std::set<std::pair<std::string, std::string>> asked;
};

// The words a user met in Qt's dialogs: Nynorsk from Qt's own translation, and English.
const QRegularExpression& DeniedWords() {
    static const QRegularExpression denied(
        QStringLiteral(R"(\b(Skrivar|Namn|Stad|Eigenskapar|Val|frå|Vanleg|Printer|Properties|Options)\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return denied;
}

// Every text of the window that a user reads: title, labels, buttons and their hints, group
// boxes, tabs, list entries, column heads.
QStringList ShownTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        texts << label->text() << label->toolTip();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        texts << button->text() << button->toolTip();
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        texts << group->title();
    }
    for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            texts << tabs->tabText(i);
        }
    }
    for (const QComboBox* combo : window.findChildren<QComboBox*>()) {
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
        }
    }
    for (const QHeaderView* header : window.findChildren<QHeaderView*>()) {
        for (int column = 0; header->model() != nullptr && column < header->model()->columnCount(); ++column) {
            texts << header->model()->headerData(column, header->orientation()).toString();
        }
    }
    return texts;
}

// A report of two empty pages for the print dialogs and the previews.
class CBlankReport : public IPrintable {
public:
    int BeginPrinting(CCanvas&, const CPrintInfo&) override { return 2; }
    void PrintPage(CCanvas&, int) override {}
    void EndPrinting() override {}
};

class QtNorwegianTexts : public QtUi {
protected:
    // Inspects the dialog that `open` opens, then closes it.
    template <class Open> void Look(const char* what, Open open) {
        WithModalDialog(open, [this, what](QDialog& dialog) { Inspect(what, dialog); }, Qt::Key_Escape);
    }
    void Inspect(const char* what, QWidget& dialog) {
        QTest::qWait(50);
        const QStringList texts = ShownTexts(dialog);
        for (const QString& text : texts) {
            shown.emplace_back(what, text);
        }
        SaveScreenshot(dialog, std::string("norwegian-") + what + ".png");
    }
    // Opens the print dialog's options and its printer's properties while it is open.
    void Expand(const char* what, QDialog& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text().contains(">>")) {
                button->click();
            }
        }
        Inspect(what, dialog);
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->objectName() == "properties" && button->isVisible()) {
                Look("skriveregenskaper", [button] { button->click(); });
            }
        }
    }

    CRecordingTranslator recorder;
    std::vector<std::pair<std::string, QString>> shown;
};

TEST_F(QtNorwegianTexts, EveryTextOfQtsDialogsIsBokmal) {
    CQtPrinting printing(test.Ui().Loop(), images);
    CQtPrinterService printer(test.Ui(), printing);
    CBlankReport report;
    WithModalDialog([&printer] { printer.PrintSetup(); },
                    [this](QDialog& dialog) { Expand("skriveroppsett", dialog); }, Qt::Key_Escape);
    WithModalDialog([&printing, &report] { printing.Print(nullptr, report); },
                    [this](QDialog& dialog) { Expand("utskrift", dialog); }, Qt::Key_Escape);
    Look("forhandsvisning", [&printing, &report] { printing.Preview(nullptr, nullptr, report); });
    QPrinter paper;
    Look("sideoppsett", [&paper] { QPageSetupDialog(&paper).exec(); });
    Look("qt-forhandsvisning", [&paper] { QPrintPreviewDialog(&paper).exec(); });
    CQtFontChooser fonts(host, test.Ui().Loop());
    Look("skrift", [&fonts] { fonts.ChooseFont(CFontChoice{"Arial", 10}, nullptr); });
    CQtFileDialogs files;
    Look("apne", [&files] { files.Show(CFileDialogRequest{true, "tvo", "", "TERVAKViewer fil (*.tvo)|*.tvo||"}); });
    Look("lagre", [&files] { files.Show(CFileDialogRequest{false, "tvi", "hus", "TERVAK fil (*.tvi)|*.tvi||"}); });
    CQtMessageBox messages;
    for (MessageButtons buttons : {MessageButtons::OkCancel, MessageButtons::YesNoCancel, MessageButtons::RetryCancel}) {
        Look("melding", [&messages, buttons] { messages.Show("Lagre endringene?", "TERVAK", buttons, MessageIcon::Question); });
    }

    ASSERT_GT(recorder.asked.size(), 200u) << "the dialogs asked for fewer texts than they show";
    ASSERT_GT(shown.size(), 200u);
    const CQtNorwegianTexts own;
    for (const auto& [context, source] : recorder.asked) {
        const QString translated = own.translate(context.c_str(), source.c_str());
        QString text = translated.isEmpty() ? QString::fromStdString(source) : translated;
        text.remove('&');
        EXPECT_FALSE(text.contains(DeniedWords())) << context << ": " << text.toStdString();
    }
    for (const auto& [dialog, text] : shown) {
        EXPECT_FALSE(QString(text).remove('&').contains(DeniedWords())) << dialog << ": " << text.toStdString();
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
