// The desktop services: message boxes, file dialogs, clipboard and help.
#include "qt/QtClipboard.h"
#include "qt/QtFileDialogs.h"
#include "qt/QtHelp.h"
#include "qt/QtImages.h"
#include "qt/QtMessageBox.h"
#include "qt/QtPictures.h"

#include "platform/DataPaths.h"
#include "platform/MemorySettings.h"
#include "platform/TemporaryFolder.h"
#include "ui/Canvas.h"
#include "ui/FileDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

// Acts on the modal window that the next call opens, as soon as it is up.
template <class T> void WhenOpen(std::function<void(T&)> act) {
    // The timer fires at the first turn of an event loop, which is the one the modal call runs, so
    // this must come before that call. The lambda keeps its own copy of act, since this function
    // has returned by then; what act captures by reference must live until the modal call ends.
    // Each act has to close its window, or the modal call does not return.
    QTimer::singleShot(0, [act] {
        // The cast gives null both when no modal window is up and when it is of another class. The
        // assertion then leaves only this lambda, not the test.
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_TRUE(window);
        act(*window);
    });
}

// The file types a file dialog lists, as the user reads them.
QStringList ShownFileTypes(const QFileDialog& dialog) {
    QStringList types;
    // This is the object name Qt gives the combo box in its own file dialog. A dialog without that
    // widget gives an empty list.
    if (const auto* list = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < list->count(); ++i) {
            types << list->itemText(i);
        }
    }
    return types;
}

QStringList ButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) {
        texts << button->text();
    }
    // The order of the buttons follows the platform's style, so the texts are sorted, and the
    // lists they are compared with are written in sorted order.
    texts.sort();
    return texts;
}

TEST(QtMessageBox, ShowsTheIconAndNorwegianButtonsAndEscapeAnswersAsTheBoxAllows) {
    struct Case {
        MessageButtons buttons;
        QStringList texts;
        const char* defaultText;
        MessageAnswer onEscape;
    };
    // Escape answers Cancel where the box has such a button, No where it has only Yes and No, and
    // Ok where that is the only button. The default is the first choice except for YesNoDefaultNo.
    const Case cases[] = {
        {MessageButtons::Ok, {"OK"}, "OK", MessageAnswer::Ok},
        {MessageButtons::OkCancel, {"Avbryt", "OK"}, "OK", MessageAnswer::Cancel},
        {MessageButtons::YesNo, {"Ja", "Nei"}, "Ja", MessageAnswer::No},
        {MessageButtons::YesNoDefaultNo, {"Ja", "Nei"}, "Nei", MessageAnswer::No},
        {MessageButtons::YesNoCancel, {"Avbryt", "Ja", "Nei"}, "Ja", MessageAnswer::Cancel},
        {MessageButtons::RetryCancel, {"Avbryt", "Prøv igjen"}, "Prøv igjen", MessageAnswer::Cancel},
    };
    CQtMessageBox messageBox;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        // What the box shows is copied into these variables while it is open and compared after
        // Show has returned.
        QStringList shown;
        QString defaultText;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        WhenOpen<QMessageBox>([&](QMessageBox& box) {
            shown = ButtonTexts(box);
            defaultText = box.defaultButton() ? box.defaultButton()->text() : QString();
            text = box.text();
            icon = box.icon();
            // Escape comes last, since it closes the box the lines above read from.
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        EXPECT_EQ(messageBox.Show("Avbryt simuleringen? (resultater vil ikke bli vist)", "TERVAK", c.buttons,
                                  MessageIcon::Question),
                  c.onEscape);
        EXPECT_EQ(shown, c.texts);
        EXPECT_EQ(defaultText, c.defaultText);
        EXPECT_EQ(text, "Avbryt simuleringen? (resultater vil ikke bli vist)");
        EXPECT_EQ(icon, QMessageBox::Question);
    }

    // In this box Enter would give Yes and Escape Cancel, so the answer No can only come from the
    // click. The button is found by its text, whatever its place.
    WhenOpen<QMessageBox>([](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == "Nei") {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });
    EXPECT_EQ(
        messageBox.Show("Lagre endringene?", "TERVAK", MessageButtons::YesNoCancel, MessageIcon::Warning),
        MessageAnswer::No);
    WhenOpen<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        QTest::keyClick(&box, Qt::Key_Return); // Enter takes the default
    });
    EXPECT_EQ(messageBox.Show("Feil ved lesing av fil.", "TERVAK", MessageButtons::YesNo, MessageIcon::Error),
              MessageAnswer::Yes);
    // The same key as above now gives No, because the default button is the other one.
    WhenOpen<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_EQ(messageBox.Show("Filen er endret av et annet program.", "TERVAK",
                              MessageButtons::YesNoDefaultNo, MessageIcon::Warning),
              MessageAnswer::No);
}

// A file name of some 240 characters without a space, in a question: the box stays within the
// screen, and its text within the box, broken inside the name where it must be.
TEST(QtMessageBox, AWordLongerThanALineBreaksAndTheWholeTextShowsWithinTheBox) {
    // 60 + 60 + 60 + 56 letters and the four characters of ".tvi" make 240, with no space where a
    // line could be broken.
    const std::string name =
        std::string(60, 'a') + std::string(60, 'b') + std::string(60, 'c') + std::string(56, 'd') + ".tvi";
    const std::string text = "Vil du gjenopprette siste versjon av filen: " + name +
                             "?\n(Denne ble automatisk lagret i en tidligere sesjon)";
    int boxWidth = 0;
    int screenWidth = 0;
    int labelWidth = 0;
    int textWidth = 0;
    QString shown;
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        boxWidth = box.frameGeometry().width();
        screenWidth = box.screen()->availableGeometry().width();
        labelWidth = label->width();
        // The label's minimum width covers the longest piece it can't break. Were the name kept in
        // one piece, this would exceed the width the label has been given.
        textWidth = label->minimumSizeHint().width();
        shown = box.text();
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    CQtMessageBox().Show(text, "TERVAK", MessageButtons::YesNo, MessageIcon::Question);
    EXPECT_LE(boxWidth, screenWidth);
    EXPECT_LE(textWidth, labelWidth);
    // Zero-width spaces may have been put into the name as places to break it. They are taken out
    // before the comparison; all the rest must match the text exactly.
    shown.remove(QChar(0x200B));
    EXPECT_EQ(shown.toStdString(), text);
}

// The types the dialog lists, each as the program writes it, and the patterns the dialog matches
// by, which follow each type unseen.
TEST(QtFileDialogs, FiltersBecomeFileTypes) {
    struct Case {
        const char* filter;
        QStringList shown;
        const char* qt;
    };
    // A filter is a row of description and pattern pairs split by "|". "Resultatfiler|*.tvo" lacks
    // its pattern in the description, so it is shown as "Resultatfiler (*.tvo)"; a description
    // that already ends with its pattern is shown as it stands, while one with the pattern in the
    // middle still gets it added. The Qt filter repeats the patterns in a last pair of
    // parentheses, where "*.*" becomes "*" so that names without a dot match too.
    const Case cases[] = {
        {"Resultatfiler|*.tvo|Alle Filer|*.*||",
         {"Resultatfiler (*.tvo)", "Alle Filer (*.*)"},
         "Resultatfiler (*.tvo) (*.tvo);;Alle Filer (*.*) (*)"},
        {"Prosjekter|*.tvi;*.txi||", {"Prosjekter (*.tvi *.txi)"}, "Prosjekter (*.tvi *.txi) (*.tvi *.txi)"},
        // The programs' own, which name their patterns already.
        {"TERVAKViewer fil (*.tvo)|*.tvo|Alle filer (*.*)|*.*||",
         {"TERVAKViewer fil (*.tvo)", "Alle filer (*.*)"},
         "TERVAKViewer fil (*.tvo) (*.tvo);;Alle filer (*.*) (*)"},
        {"PDF-filer (*.pdf)|*.pdf|Alle filer (*.*)|*.*||",
         {"PDF-filer (*.pdf)", "Alle filer (*.*)"},
         nullptr},
        {"TERVAK fil (*.tvi)|*.tvi||", {"TERVAK fil (*.tvi)"}, nullptr},
        {"TERVAK inndatafil (*.tvi)|*.tvi||", {"TERVAK inndatafil (*.tvi)"}, nullptr},
        {"XML-filer (*.xml)|*.xml||", {"XML-filer (*.xml)"}, nullptr},
        {"TXI-filer (*.tXi)|*.txi||", {"TXI-filer (*.tXi)"}, nullptr},
        {"BRELK inndatafiler (*.bri)|*.bri||", {"BRELK inndatafiler (*.bri)"}, nullptr},
        {"Klarnevik inndatafil (*.kli)|*.kli||", {"Klarnevik inndatafil (*.kli)"}, nullptr},
        {"Alle (*)|*.*||", {"Alle (*)"}, "Alle (*) (*)"},
        {"Tekst (*.txt) og mer|*.txt||", {"Tekst (*.txt) og mer (*.txt)"}, nullptr},
        // A pattern given twice shows once; a description that is its pattern shows it alone.
        {"Text Files|*.txt;*.txt|All Files|*.*||", {"Text Files (*.txt)", "All Files (*.*)"}, nullptr},
        {"Bilder|*.png;*.jpg;*.png||", {"Bilder (*.png *.jpg)"}, nullptr},
        {"*.dat|*.dat||", {"*.dat"}, "*.dat (*.dat)"},
        {"", {}, ""},
        {"Uten mønster||", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(FileTypeNames(c.filter), c.shown);
        // A null qt leaves the Qt filter unchecked for that case, while an empty string demands an
        // empty filter.
        if (c.qt != nullptr) {
            EXPECT_EQ(ToQtFilter(c.filter), QString::fromUtf8(c.qt));
        }
    }
}

TEST(QtFileDialogs, TheDialogShowsTheRequestAndGivesTheChosenPath) {
    CTemporaryFolder folder;
    const QString dir = QString::fromStdString(folder.GetPath().string());
    CQtFileDialogs dialogs;
    // The suggested name has no extension, so the ".tvo" in the path returned below has to come
    // from the default suffix.
    CFileDialogRequest save{false, "tvo", (folder.GetPath() / "rapport").string(),
                            "Resultatfiler|*.tvo|Alle Filer|*.*||", OFN_OVERWRITEPROMPT};
    QStringList filters;
    QString suffix;
    bool confirms = false;
    WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        filters = ShownFileTypes(dialog);
        suffix = dialog.defaultSuffix();
        // Qt's option is the negative one: it must be off for the dialog to ask before
        // overwriting, as OFN_OVERWRITEPROMPT requests.
        confirms = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        // accept is a protected slot of QFileDialog, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    const std::optional<std::string> saved = dialogs.Show(save);
    EXPECT_EQ(filters, (QStringList{"Resultatfiler (*.tvo)", "Alle Filer (*.*)"}));
    EXPECT_EQ(suffix, "tvo");
    EXPECT_TRUE(confirms);
    // The optional must hold a path before it is dereferenced below.
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, (folder.GetPath() / "rapport.tvo").string());

    CFileDialogRequest open{true, "tvo", "", "Resultatfiler|*.tvo||", OFN_FILEMUSTEXIST};
    WhenOpen<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        dialog.reject();
    });
    // A dialog that is rejected gives an empty optional, not an empty path.
    EXPECT_FALSE(dialogs.Show(open));
}

// Every text the user reads in the open and save dialogs: title, labels, buttons, the file
// list's column heads.
QStringList DialogTexts(const QFileDialog& dialog) {
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        // Tool tips are read too, since the buttons that show only an icon have their words there.
        texts << button->text() << button->toolTip();
    }
    for (const QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
        // A header without a model adds nothing; the model is tested before its column count is
        // read.
        for (int column = 0; header->model() != nullptr && column < header->model()->columnCount(); ++column) {
            texts << header->model()->headerData(column, Qt::Horizontal).toString();
        }
    }
    // The file list: its folder and file with their types, once the list has been read.
    if (const auto* files = dialog.findChild<QFileSystemModel*>()) {
        const QModelIndex folder = files->index(dialog.directory().absolutePath());
        // QFileSystemModel reads a folder in the background, so the rows arrive some time after
        // the dialog opens. The wait is for two entries, which the caller must have put in the
        // folder; after five seconds without them the types are left out and no failure is
        // reported here.
        if (QTest::qWaitFor([&] { return files->rowCount(folder) >= 2; }, 5000)) {
            for (int row = 0; row < files->rowCount(folder); ++row) {
                // The model's columns are name, size, type and date, counted from 0, so 2 is the
                // type.
                texts << files->index(row, 2, folder).data().toString();
            }
        }
    }
    // Widgets without text or tool tip leave empty strings, which are dropped.
    texts.removeAll(QString());
    return texts;
}

TEST(QtFileDialogs, TheDialogsSpeakNorwegian) {
    CTemporaryFolder folder;
    // One folder and one file make up the two rows DialogTexts waits for, and they give the types
    // "Mappe" and "TERVAK-prosjekt" expected below.
    std::filesystem::create_directories(folder.GetPath() / "prosjekter");
    std::ofstream(folder.GetPath() / "hytte.tvi") << "x";
    CQtFileDialogs dialogs;
    struct Case {
        bool open;
        QStringList shown;
    };
    const Case cases[] = {
        {false, {"Lagre som", "Se i:", "Fil&navn:", "Filtype:", "&Lagre", "Avbryt", "Navn", "Mappe", "TERVAK-prosjekt"}},
        {true, {"Åpne", "Se i:", "&Åpne", "Avbryt", "Størrelse", "Mappe", "TERVAK-prosjekt"}}};
    // The words stand without "&" and ":", because both are removed from each shown text before
    // the lookup: "Files of &type:" would be found as "Files of type". Only whole texts are
    // compared, so a Norwegian text that contains one of the words passes.
    const QStringList english{"Save", "Open", "Cancel", "Look in", "File name", "Files of type", "Name", "Size",
                              "Date Modified", "Back", "Forward", "Parent Directory", "Folder"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open ? "open" : "save");
        QStringList texts;
        WhenOpen<QFileDialog>([&texts](QFileDialog& dialog) {
            // The detailed view is the one with column heads, whose texts are among those
            // expected.
            dialog.setViewMode(QFileDialog::Detail);
            texts = DialogTexts(dialog);
            dialog.reject();
        });
        dialogs.Show(CFileDialogRequest{c.open, "tvi", (folder.GetPath() / "hus").string(), "TERVAK fil (*.tvi)|*.tvi||"});
        for (const QString& text : c.shown) {
            EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " in " << texts.join('|').toStdString();
        }
        for (const QString& text : texts) {
            EXPECT_FALSE(english.contains(QString(text).remove('&').remove(':').trimmed())) << text.toStdString();
        }
    }
}

// The list's size, type and date of every file, each shown whole, once the list has them.
void ExpectWholeColumns(QFileDialog& dialog) {
    auto* list = dialog.findChild<QTreeView*>();
    auto* files = dialog.findChild<QFileSystemModel*>();
    // A failed assertion here returns from this function only; the calling lambda goes on and
    // still closes the dialog.
    ASSERT_TRUE(list != nullptr && files != nullptr);
    const QModelIndex folder = files->index(dialog.directory().absolutePath());
    // The rows are read in the background, so without this wait there might be no texts to
    // measure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->rowCount(folder) >= 2; }, 5000));
    // Columns 1 to 3 are size, type and date; the name in column 0 has its own rule at the end.
    for (int column = 1; column <= 3; ++column) {
        int widest = 0;
        for (int row = 0; row < files->rowCount(folder); ++row) {
            // The widest text is measured with the list's own font, as the same words need another
            // width in another font.
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(files->index(row, column, folder).data().toString()));
        }
        // The column must be wider than its text, not just equal, as a cell also has margins. Its
        // width may be set only after the rows have come, hence the wait of up to two seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return list->header()->sectionSize(column) > widest; }, 2000))
            << "column " << column << " is " << list->header()->sectionSize(column) << " wide for " << widest;
    }
    // The name column must keep room for 30 average characters: at 7 pixels each, that is 210
    // pixels.
    EXPECT_GE(list->header()->sectionSize(0), list->fontMetrics().averageCharWidth() * 30);
}

TEST(QtFileDialogs, TheListShowsSizeTypeAndDateWholeAndEachKindStartsInItsLastFolder) {
    CTemporaryFolder folder;
    const std::filesystem::path projects = folder.GetPath() / "prosjekter";
    std::filesystem::create_directories(projects / "arkiv");
    // A file of 43000 bytes gives the size column a text of several characters to show whole.
    std::ofstream(projects / "hytte.tvi") << std::string(43000, 'x');
    // The settings are declared before the dialogs that use them and so outlive them.
    CMemorySettings settings;
    CQtFileDialogs dialogs;
    dialogs.RememberFoldersIn(settings);
    // The request names no path and is used for both openings, so the second can only start in the
    // project folder because the first choice was remembered.
    const CFileDialogRequest open{true, "tvi", "", "TERVAK fil (*.tvi)|*.tvi||", OFN_FILEMUSTEXIST};
    WhenOpen<QFileDialog>([&projects](QFileDialog& dialog) {
        // The full path takes the dialog into the project folder as well as choosing the file in
        // it.
        dialog.selectFile(QString::fromStdString((projects / "hytte.tvi").string()));
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    ASSERT_EQ(dialogs.Show(open), (projects / "hytte.tvi").string());

    QString started;
    WhenOpen<QFileDialog>([&started](QFileDialog& dialog) {
        // The folder is noted as the dialog opens, before anything in the test could change it.
        started = dialog.directory().absolutePath();
        ExpectWholeColumns(dialog);
        dialog.reject();
    });
    dialogs.Show(open);
    EXPECT_EQ(started.toStdString(), projects.string());
}

// "Alle filer (*.*)" lists every file, one without an extension too; another type only its own.
TEST(QtFileDialogs, TheTypeOfEveryFileListsEveryFileAndAnotherOnlyItsOwn) {
    CTemporaryFolder folder;
    // "LESMEG" has no dot, so it is listed only if the type for every file matches by "*" and not
    // literally by "*.*".
    for (const char* name : {"LESMEG", "hus.tvo", "notat.txt"}) {
        std::ofstream(folder.GetPath() / name) << "x";
    }
    // One list for each type, in the order of the request's filter. The names are sorted by
    // character code, which puts the capital L before the small letters.
    const std::vector<QStringList> expected{{"hus.tvo"}, {"LESMEG", "hus.tvo", "notat.txt"}};
    std::vector<QStringList> listed;
    WhenOpen<QFileDialog>([&expected, &listed](QFileDialog& dialog) {
        auto* files = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(files, nullptr);
        const QModelIndex shown = files->index(dialog.directory().absolutePath());
        // Reads the rows as they are at the moment of the call, so it can be called repeatedly
        // while the model changes. Sorting makes the result independent of the model's own order.
        const auto names = [files, shown] {
            QStringList found;
            for (int row = 0; row < files->rowCount(shown); ++row) {
                found << files->index(row, 0, shown).data().toString();
            }
            found.sort();
            return found;
        };
        for (const QString& type : dialog.nameFilters()) {
            dialog.selectNameFilter(type);
            // The number of lists gathered so far is the index of this type. It is held at the
            // last expected list: with two expected, a third type would use index 1 rather than 2,
            // and the comparison at the end would then fail on the count.
            const QStringList& wanted = expected[std::min(listed.size(), expected.size() - 1)];
            // Choosing a type filters the model's rows, which may take a moment to settle, so the
            // names are polled for up to three seconds.
            const bool settled = QTest::qWaitFor([&names, &wanted] { return names() == wanted; }, 3000);
            // After a timeout the names as they stand are kept, so the final comparison shows what
            // was listed instead.
            listed.push_back(settled ? wanted : names());
        }
        dialog.reject();
    });
    CQtFileDialogs().Show({true, "tvo", (folder.GetPath() / "hus.tvo").string(),
                           "TERVAKViewer fil (*.tvo)|*.tvo|Alle filer (*.*)|*.*||", OFN_FILEMUSTEXIST});
    EXPECT_EQ(listed, expected);
}

TEST(QtClipboard, TextPrivateFormatsAndPicturesReachTheSystemClipboard) {
    CQtClipboard clipboard;
    ASSERT_TRUE(clipboard.SetText("Sone 1\tKontor\t1250,0 m²"));
    // The text is read both from Qt's clipboard, as another program would get it, and through the
    // class under test.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Sone 1\tKontor\t1250,0 m²");
    EXPECT_EQ(clipboard.GetData(CF_TEXT), "Sone 1\tKontor\t1250,0 m²");

    const ClipboardFormat elements = clipboard.RegisterFormat("tervak_input");
    // A second registration of the same name must give the same format, or data stored under one
    // number would not be found under the other.
    EXPECT_EQ(clipboard.RegisterFormat("tervak_input"), elements);
    EXPECT_EQ(clipboard.MimeType(elements), "application/x-tervak_input");
    // The length is given because the second byte is zero, where a plain C string would end: four
    // bytes and the four letters of "sone" make 8. The byte 0xFF can't occur in UTF-8, so the data
    // would not survive being handled as text.
    const std::string bytes("\x01\x00\xFF\x80sone", 8);
    ASSERT_TRUE(clipboard.SetData({{elements, bytes}, {CF_TEXT, "Sone 1"}}));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("application/x-tervak_input"));
    EXPECT_EQ(clipboard.GetData(elements), bytes);
    EXPECT_TRUE(clipboard.IsFormatAvailable(CF_TEXT));
    EXPECT_FALSE(clipboard.IsFormatAvailable(CF_ENHMETAFILE));

    // An unknown format changes nothing.
    EXPECT_FALSE(clipboard.SetData({{0xC0FF, "x"}}));
    // The refused call must leave the earlier data in place, not clear the clipboard first.
    EXPECT_EQ(clipboard.GetData(elements), bytes);

    // A copied item: the vector picture, and a bitmap of it beside for programs without SVG.
    CQtImages images;
    // The rectangle leaves a border of 10 units around it in a picture of 120 × 80.
    const std::string svg = DrawSvg({120, 80}, 96, images, [](CCanvas& canvas) {
        canvas.FillRect(CRect(10, 10, 110, 70), RGB(200, 60, 60));
    });
    ASSERT_TRUE(clipboard.SetData({{CF_ENHMETAFILE, svg}, {CF_TEXT, "Tabell"}}));
    // The data is fetched anew after SetData; the clipboard owns it, so the test must not delete
    // it.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    ASSERT_TRUE(data->hasImage());
    const QImage bitmap = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(bitmap.size(), QSize(120, 80));
    // The pixel (60, 40) is the middle of the rectangle, far from its edges, where smoothing could
    // mix in the background.
    EXPECT_EQ(bitmap.pixelColor(60, 40), QColor(200, 60, 60));
    EXPECT_EQ(clipboard.GetData(CF_ENHMETAFILE), svg);
    EXPECT_EQ(clipboard.GetData(CF_TEXT), "Tabell");
}

TEST(QtHelp, TopicsArePagesOfTheHelpFolder) {
    struct Case {
        const char* helpPath;
        const char* page;
    };
    // The part before "::" names the file, whose ".chm" is dropped to give a folder, and the part
    // after is a page in it: "TERVAK.chm::/html/zone.htm" becomes "TERVAK/html/zone.htm". Without
    // "::" the start page is meant. An empty topic, or one that climbs out of the folder with
    // "..", gives an empty string.
    const Case cases[] = {
        {"TERVAK.chm::/html/zone.htm", "TERVAK/html/zone.htm"},
        {"/opt/tervak/TERVAK.chm::/html/fontdlg.htm", "/opt/tervak/TERVAK/html/fontdlg.htm"},
        {"TERVAK.chm", "TERVAK/index.htm"},
        {"TERVAK.chm::", ""},
        {"TERVAK.chm::/../../etc/passwd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helpPath);
        EXPECT_EQ(HelpPage(c.helpPath), c.page);
    }

    CTemporaryFolder folder;
    std::filesystem::create_directories(folder.GetPath() / "TERVAK" / "html");
    std::ofstream(folder.GetPath() / "TERVAK" / "html" / "zone.htm") << "<html></html>";
    std::vector<std::string> opened;
    // The function given to the help notes each page and reports success, so a false answer below
    // is the help's own and not the opener's.
    CQtHelp help([&opened](const std::string& page, const std::string&) {
        opened.push_back(page);
        return true;
    });
    const std::string file = (folder.GetPath() / "TERVAK.chm").string();
    EXPECT_TRUE(help.DisplayTopic(file + "::/html/zone.htm"));
    EXPECT_FALSE(help.DisplayTopic(file + "::/html/missing.htm")); // and no start page either
    // A single entry shows that the missing topic did not reach the opener at all.
    EXPECT_EQ(opened, std::vector<std::string>{(folder.GetPath() / "TERVAK" / "html" / "zone.htm").string()});

    // With a start page, a topic without a page of its own opens it; one outside still nothing.
    std::ofstream(folder.GetPath() / "TERVAK" / "index.htm") << "<html></html>";
    // The page opened above is removed, so that the last comparison counts only the calls that
    // follow.
    opened.clear();
    EXPECT_TRUE(help.DisplayTopic(file + "::/html/missing.htm"));
    EXPECT_TRUE(help.DisplayTopic(file));
    EXPECT_FALSE(help.DisplayTopic(file + "::/../../etc/passwd"));
    const std::string start = (folder.GetPath() / "TERVAK" / "index.htm").string();
    // One start page is for the missing topic and one for the file without a topic; the refused
    // path added none.
    EXPECT_EQ(opened, (std::vector<std::string>{start, start}));
}

// The help folder is found where the program's data files are installed, unless the user has one.
TEST(QtHelp, TheHelpFileIsFoundInTheDataFolderThatHoldsTheHelp) {
    CTemporaryFolder folder;
    const std::filesystem::path user = folder.GetPath() / "user";
    const std::filesystem::path machine = folder.GetPath() / "machine";
    // The environment is made up for the test, so the folders on the machine that runs it play no
    // part. XDG_DATA_HOME gives the user's folder and XDG_DATA_DIRS the shared one.
    const CDataPaths paths(CEnvironment({{"HOME", folder.GetPath().string()},
                                         {"XDG_DATA_HOME", user.string()},
                                         {"XDG_DATA_DIRS", machine.string()}}));
    EXPECT_EQ(FindHelpFile(paths, "TERVAK.chm"), user / "TERVAK" / "TERVAK.chm"); // none anywhere

    // The outer folder is the program's data folder and the inner one the help folder, named after
    // the file without ".chm". The .chm file itself is not created: the start page in the inner
    // folder is enough for the path to be chosen.
    std::filesystem::create_directories(machine / "TERVAK" / "TERVAK");
    std::ofstream(machine / "TERVAK" / "TERVAK" / "index.htm") << "<html></html>";
    EXPECT_EQ(FindHelpFile(paths, "TERVAK.chm"), machine / "TERVAK" / "TERVAK.chm");

    // The shared help is still in place here, so this shows that the user's folder goes first when
    // both hold the help.
    std::filesystem::create_directories(user / "TERVAK" / "TERVAK");
    std::ofstream(user / "TERVAK" / "TERVAK" / "index.htm") << "<html></html>";
    EXPECT_EQ(FindHelpFile(paths, "TERVAK.chm"), user / "TERVAK" / "TERVAK.chm");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
