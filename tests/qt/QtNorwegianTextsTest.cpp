// Qt's dialogs that the programs open, in Bokmål: every text they ask the translator for, and
// every text they show, is free of the Nynorsk and English words a user met there before.
#include "QtUiFixture.h"
#include "platform/TemporaryFolder.h"
#include "qt/QtFileDialogs.h"
#include "qt/QtFontChooser.h"
#include "qt/QtMessageBox.h"
#include "qt/QtNorwegianTexts.h"
#include "qt/QtPrinterService.h"
#include "qt/QtPrinting.h"
#include "ui/Printable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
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

// The words a user met in Qt's dialogs: Nynorsk from Qt's own translation, and English, the
// file list's types among them.
const QRegularExpression& DeniedWords() {
    static const QRegularExpression denied(
        QStringLiteral(R"(\b(Skrivar|Namn|Stad|Eigenskapar|Val|frå|Vanleg|Printer|Properties|Options|document|)"
                       R"(image|plain text)\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return denied;
}

// What a user met where Qt wrote numbers and dates by an English locale: a month's English name
// ("14 Dec 2026"; the Norwegian ones are written in lower case) and a decimal point ("95.66 KiB",
// "0.00mm").
const QRegularExpression& EnglishNumbersAndDates() {
    static const QRegularExpression english(
        QStringLiteral(R"(\b(January|February|March|April|May|June|July|August|September|October|November|)"
                       R"(December|Jan|Feb|Mar|Apr|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\b|\d\.\d)"));
    return english;
}

bool ReadsAsNorwegian(const QString& text) {
    const QString shown = QString(text).remove('&');
    return !shown.contains(DeniedWords()) && !shown.contains(EnglishNumbersAndDates());
}

// Every text of the window that a user reads: title, labels, buttons and their hints, group
// boxes, tabs, list entries, number fields, column heads and the cells of lists.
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
    for (const QAbstractSpinBox* box : window.findChildren<QAbstractSpinBox*>()) {
        texts << box->text();
    }
    for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; model != nullptr && row < model->rowCount(root); ++row) {
            for (int column = 0; column < model->columnCount(root); ++column) {
                texts << model->index(row, column, root).data().toString();
            }
        }
    }
    return texts;
}

// A folder with a file of each kind the programs open and save, of some kilobytes, last changed in
// months whose English and Norwegian names differ.
class CFilesOfEachKind {
public:
    CFilesOfEachKind() {
        const int months[] = {5, 10, 12};
        int made = 0;
        for (const char* name : {"hus.tvi", "hus.tvo", "hus.xml", "bygning.txt", "hus.pdf", "hus.png", "hus.svg"}) {
            const std::filesystem::path path = folder.GetPath() / name;
            std::ofstream(path) << std::string(1536 + 100 * made, 'x');
            const QDateTime changed(QDate(2026, months[made % 3], 14), QTime(10, 31));
            std::filesystem::last_write_time(
                path, std::filesystem::file_time_type::clock::now() +
                          std::chrono::seconds(QDateTime::currentDateTime().secsTo(changed)));
            ++made;
        }
    }
    static constexpr int kCount = 7;
    std::string In(const char* name) const { return (folder.GetPath() / name).string(); }

private:
    CTemporaryFolder folder;
};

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
    // The same for a file dialog, once its list shows the folder's files.
    template <class Open> void LookAtFiles(const char* what, Open open) {
        WithModalDialog(
            open,
            [this, what](QDialog& dialog) {
                const auto* list = dialog.findChild<QTreeView*>();
                ASSERT_NE(list, nullptr);
                EXPECT_TRUE(QTest::qWaitFor(
                    [list] { return list->model()->rowCount(list->rootIndex()) >= CFilesOfEachKind::kCount; }));
                QTest::qWait(200); // the types come from the model's worker
                Inspect(what, dialog);
            },
            Qt::Key_Escape);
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
    const CFilesOfEachKind kinds;
    LookAtFiles("apne", [&files, &kinds] {
        files.Show(CFileDialogRequest{true, "tvo", kinds.In("hus.tvo"), "Alle filer (*.*)|*.*||"});
    });
    LookAtFiles("lagre", [&files, &kinds] {
        files.Show(CFileDialogRequest{false, "tvi", kinds.In("hus.tvi"), "Alle filer (*.*)|*.*||"});
    });
    CQtMessageBox messages;
    for (MessageButtons buttons : {MessageButtons::OkCancel, MessageButtons::YesNoCancel, MessageButtons::RetryCancel}) {
        Look("melding", [&messages, buttons] { messages.Show("Lagre endringene?", "TERVAK", buttons, MessageIcon::Question); });
    }

    ASSERT_GT(recorder.asked.size(), 200u) << "the dialogs asked for fewer texts than they show";
    ASSERT_GT(shown.size(), 200u);
    const CQtNorwegianTexts own;
    for (const auto& [context, source] : recorder.asked) {
        const QString translated = own.translate(context.c_str(), source.c_str());
        const QString text = translated.isEmpty() ? QString::fromStdString(source) : translated;
        EXPECT_TRUE(ReadsAsNorwegian(text)) << context << ": " << text.toStdString();
    }
    for (const auto& [dialog, text] : shown) {
        EXPECT_TRUE(ReadsAsNorwegian(text)) << dialog << ": " << text.toStdString();
    }
    // The file lists showed what they are for: the kinds' Bokmål names, sizes and dates.
    for (const char* expected : {"TERVAK-prosjekt", "TERVAK-resultatfil", "XML-dokument", "Tekstdokument",
                                 "PDF-dokument", "PNG-bilde", "SVG-bilde", "1,50 KiB", "14. des. 2026"}) {
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [expected](const auto& seen) {
            return seen.first == std::string("apne") && seen.second.startsWith(QString::fromUtf8(expected));
        })) << expected;
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
