// qt/QtNorwegianTexts.cpp: the Bokmål texts of Qt's dialogs and the translator that gives them.
#include "qt/QtNorwegianTexts.h"

#include "qt/QtConvert.h"

#include <QCoreApplication>

#include <array>

namespace {

// Qt's source texts, as Qt writes them, with what a Norwegian user reads.
constexpr CNorwegianText kTexts[] = {
    // The file dialog.
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nFant ikke mappen.\nKontroller at riktig mappenavn er oppgitt."},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nFant ikke filen.\nKontroller at riktig filnavn er oppgitt."},
    {"QFileDialog", "%1 File", "%1-fil"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 finnes allerede.\nVil du erstatte den?"},
    {"QFileDialog", "&Choose", "&Velg"},
    {"QFileDialog", "&Delete", "&Slett"},
    {"QFileDialog", "&New Folder", "&Ny mappe"},
    {"QFileDialog", "&Open", "&Åpne"},
    {"QFileDialog", "&Rename", "&Gi nytt navn"},
    {"QFileDialog", "&Save", "&Lagre"},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "«%1» er skrivebeskyttet.\nVil du slette den likevel?"},
    {"QFileDialog", "All Files (*)", "Alle filer (*)"},
    {"QFileDialog", "All files (*)", "Alle filer (*)"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Er du sikker på at du vil slette «%1»?"},
    {"QFileDialog", "Back", "Tilbake"},
    {"QFileDialog", "Change to detail view mode", "Bytt til detaljvisning"},
    {"QFileDialog", "Change to list view mode", "Bytt til listevisning"},
    {"QFileDialog", "Could not delete directory.", "Kunne ikke slette mappen."},
    {"QFileDialog", "Create New Folder", "Opprett ny mappe"},
    {"QFileDialog", "Create a New Folder", "Opprett en ny mappe"},
    {"QFileDialog", "Delete", "Slett"},
    {"QFileDialog", "Detail View", "Detaljvisning"},
    {"QFileDialog", "Directories", "Mapper"},
    {"QFileDialog", "Directory:", "Mappe:"},
    {"QFileDialog", "Drive", "Stasjon"},
    {"QFileDialog", "File", "Fil"},
    {"QFileDialog", "File &name:", "Fil&navn:"},
    {"QFileDialog", "File Folder", "Filmappe"},
    {"QFileDialog", "Files", "Filer"},
    {"QFileDialog", "Files of type:", "Filtype:"},
    {"QFileDialog", "Find Directory", "Finn mappe"},
    {"QFileDialog", "Folder", "Mappe"},
    {"QFileDialog", "Forward", "Fram"},
    {"QFileDialog", "Go back", "Gå tilbake"},
    {"QFileDialog", "Go forward", "Gå fram"},
    {"QFileDialog", "Go to the parent directory", "Gå til overordnet mappe"},
    {"QFileDialog", "List View", "Listevisning"},
    {"QFileDialog", "List of places and bookmarks", "Liste over steder og bokmerker"},
    {"QFileDialog", "Look in:", "Se i:"},
    {"QFileDialog", "My Computer", "Min datamaskin"},
    {"QFileDialog", "New Folder", "Ny mappe"},
    {"QFileDialog", "Open", "Åpne"},
    {"QFileDialog", "Parent Directory", "Overordnet mappe"},
    {"QFileDialog", "Recent Places", "Nylig brukte steder"},
    {"QFileDialog", "Remove", "Fjern"},
    {"QFileDialog", "Save As", "Lagre som"},
    {"QFileDialog", "Shortcut", "Snarvei"},
    {"QFileDialog", "Show ", "Vis "},
    {"QFileDialog", "Show &hidden files", "Vis &skjulte filer"},
    {"QFileDialog", "Sidebar", "Sidestolpe"},
    {"QFileDialog", "Unknown", "Ukjent"},
    {"QAbstractFileIconProvider", "%1 File", "%1-fil"},
    {"QAbstractFileIconProvider", "Drive", "Stasjon"},
    {"QAbstractFileIconProvider", "File", "Fil"},
    {"QAbstractFileIconProvider", "File Folder", "Filmappe"},
    {"QAbstractFileIconProvider", "Folder", "Mappe"},
    {"QAbstractFileIconProvider", "Shortcut", "Snarvei"},
    {"QAbstractFileIconProvider", "Unknown", "Ukjent"},
    {"QFileSystemModel", "<b>The name \"%1\" cannot be used.</b><p>Try using another name, with fewer "
                         "characters or no punctuation marks.",
     "<b>Navnet «%1» kan ikke brukes.</b><p>Prøv et annet navn, med færre tegn eller uten skilletegn."},
    {"QFileSystemModel", "Computer", "Datamaskin"},
    {"QFileSystemModel", "Date Modified", "Endret"},
    {"QFileSystemModel", "Invalid filename", "Ugyldig filnavn"},
    {"QFileSystemModel", "Kind", "Sort"},
    {"QFileSystemModel", "My Computer", "Min datamaskin"},
    {"QFileSystemModel", "Name", "Navn"},
    {"QFileSystemModel", "Size", "Størrelse"},
    {"QFileSystemModel", "Type", "Type"},
    // The standard buttons of dialogs and message boxes.
    {"QPlatformTheme", "&No", "&Nei"},
    {"QPlatformTheme", "&Yes", "&Ja"},
    {"QPlatformTheme", "Abort", "Avbryt"},
    {"QPlatformTheme", "Apply", "Bruk"},
    {"QPlatformTheme", "Cancel", "Avbryt"},
    {"QPlatformTheme", "Close", "Lukk"},
    {"QPlatformTheme", "Discard", "Forkast"},
    {"QPlatformTheme", "Don't Save", "Ikke lagre"},
    {"QPlatformTheme", "Help", "Hjelp"},
    {"QPlatformTheme", "Ignore", "Ignorer"},
    {"QPlatformTheme", "N&o to All", "N&ei til alle"},
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Open", "Åpne"},
    {"QPlatformTheme", "Reset", "Tilbakestill"},
    {"QPlatformTheme", "Restore Defaults", "Gjenopprett standardverdier"},
    {"QPlatformTheme", "Retry", "Prøv igjen"},
    {"QPlatformTheme", "Save", "Lagre"},
    {"QPlatformTheme", "Save All", "Lagre alle"},
    {"QPlatformTheme", "Yes to &All", "Ja til &alle"},
    {"QMessageBox", "Show Details...", "Vis detaljer..."},
    {"QMessageBox", "Hide Details...", "Skjul detaljer..."},
    // The context menus of text fields, number fields and scroll bars.
    {"QLineEdit", "&Undo", "&Angre"},
    {"QLineEdit", "&Redo", "&Gjør om"},
    {"QLineEdit", "Cu&t", "Klipp &ut"},
    {"QLineEdit", "&Copy", "&Kopier"},
    {"QLineEdit", "&Paste", "&Lim inn"},
    {"QLineEdit", "Delete", "Slett"},
    {"QLineEdit", "Select All", "Merk alt"},
    {"QWidgetTextControl", "&Undo", "&Angre"},
    {"QWidgetTextControl", "&Redo", "&Gjør om"},
    {"QWidgetTextControl", "Cu&t", "Klipp &ut"},
    {"QWidgetTextControl", "&Copy", "&Kopier"},
    {"QWidgetTextControl", "Copy &Link Location", "Kopier &lenkeadresse"},
    {"QWidgetTextControl", "&Paste", "&Lim inn"},
    {"QWidgetTextControl", "Delete", "Slett"},
    {"QWidgetTextControl", "Select All", "Merk alt"},
    {"QAbstractSpinBox", "&Select All", "&Merk alt"},
    {"QAbstractSpinBox", "&Step up", "Et steg &opp"},
    {"QAbstractSpinBox", "Step &down", "Et steg &ned"},
    {"QScrollBar", "Scroll here", "Rull hit"},
    {"QScrollBar", "Left edge", "Venstre kant"},
    {"QScrollBar", "Top", "Øverst"},
    {"QScrollBar", "Right edge", "Høyre kant"},
    {"QScrollBar", "Bottom", "Nederst"},
    {"QScrollBar", "Page left", "Side til venstre"},
    {"QScrollBar", "Page up", "Side opp"},
    {"QScrollBar", "Page right", "Side til høyre"},
    {"QScrollBar", "Page down", "Side ned"},
    {"QScrollBar", "Scroll left", "Rull til venstre"},
    {"QScrollBar", "Scroll up", "Rull opp"},
    {"QScrollBar", "Scroll right", "Rull til høyre"},
    {"QScrollBar", "Scroll down", "Rull ned"},
    // The font dialog.
    {"QFontDialog", "&Font", "&Skrift"},
    {"QFontDialog", "&Size", "St&ørrelse"},
    {"QFontDialog", "&Underline", "&Understreking"},
    {"QFontDialog", "Effects", "Effekter"},
    {"QFontDialog", "Font st&yle", "Skrifts&til"},
    {"QFontDialog", "Sample", "Eksempel"},
    {"QFontDialog", "Select Font", "Velg skrift"},
    {"QFontDialog", "Stri&keout", "&Gjennomstreking"},
    {"QFontDialog", "Wr&iting System", "S&kriftsystem"},
    // The font dialog's writing systems and the styles Qt names itself.
    {"QFontDatabase", "Any", "Alle"},
    {"QFontDatabase", "Latin", "Latinsk"},
    {"QFontDatabase", "Greek", "Gresk"},
    {"QFontDatabase", "Cyrillic", "Kyrillisk"},
    {"QFontDatabase", "Armenian", "Armensk"},
    {"QFontDatabase", "Hebrew", "Hebraisk"},
    {"QFontDatabase", "Arabic", "Arabisk"},
    {"QFontDatabase", "Syriac", "Syrisk"},
    {"QFontDatabase", "Thaana", "Thaana"},
    {"QFontDatabase", "Devanagari", "Devanagari"},
    {"QFontDatabase", "Bengali", "Bengali"},
    {"QFontDatabase", "Gurmukhi", "Gurmukhi"},
    {"QFontDatabase", "Gujarati", "Gujarati"},
    {"QFontDatabase", "Oriya", "Oriya"},
    {"QFontDatabase", "Tamil", "Tamil"},
    {"QFontDatabase", "Telugu", "Telugu"},
    {"QFontDatabase", "Kannada", "Kannada"},
    {"QFontDatabase", "Malayalam", "Malayalam"},
    {"QFontDatabase", "Sinhala", "Singalesisk"},
    {"QFontDatabase", "Thai", "Thai"},
    {"QFontDatabase", "Lao", "Laotisk"},
    {"QFontDatabase", "Tibetan", "Tibetansk"},
    {"QFontDatabase", "Myanmar", "Burmesisk"},
    {"QFontDatabase", "Georgian", "Georgisk"},
    {"QFontDatabase", "Khmer", "Khmer"},
    {"QFontDatabase", "Simplified Chinese", "Forenklet kinesisk"},
    {"QFontDatabase", "Traditional Chinese", "Tradisjonell kinesisk"},
    {"QFontDatabase", "Japanese", "Japansk"},
    {"QFontDatabase", "Korean", "Koreansk"},
    {"QFontDatabase", "Vietnamese", "Vietnamesisk"},
    {"QFontDatabase", "Symbol", "Symboler"},
    {"QFontDatabase", "Ogham", "Ogham"},
    {"QFontDatabase", "Runic", "Runer"},
    {"QFontDatabase", "N'Ko", "N'Ko"},
    {"QFontDatabase", "Normal", "Normal"},
    {"QFontDatabase", "Bold", "Fet"},
    {"QFontDatabase", "Demi Bold", "Halvfet"},
    {"QFontDatabase", "Black", "Svart"},
    {"QFontDatabase", "Demi", "Halv"},
    {"QFontDatabase", "Light", "Lett"},
    {"QFontDatabase", "Italic", "Kursiv"},
    {"QFontDatabase", "Oblique", "Skråstilt"},
    // The tab bar's scroll buttons.
    {"QTabBar", "Scroll Left", "Rull til venstre"},
    {"QTabBar", "Scroll Right", "Rull til høyre"},
};

// Texts that Qt makes of a word and a name: the word is translated, the name kept.
constexpr CNorwegianText kPrefixes[] = {
    {"QPageSize", "Envelope ", "Konvolutt "},
};

} // namespace

// The lookup runs in two steps: first a search for the whole text in the tables, then, if none has
// it, a match on the opening word through kPrefixes. The disambiguation and the plural count are
// left unnamed because the tables have no column for either, so two texts that differ only there
// get the same Norwegian. Placeholders such as %1 come back untouched for the caller to fill in:
// "%1 File" gives "%1-fil", and an extension of TXT then makes "TXT-fil".
QString CQtNorwegianTexts::translate(const char* context, const char* sourceText, const char*, int) const {
    // Both pointers are turned into string views further down, the context in each comparison and
    // the source text just below. A string view made from a null pointer is undefined behaviour,
    // so the test has to stand before either use.
    if (context == nullptr || sourceText == nullptr) {
        // A null QString is Qt's sign for "no translation here". Qt then asks the next installed
        // translator and in the end shows the source text itself.
        return {};
    }
    // The view copies nothing and measures the text once, rather than at each table entry. It is
    // used only within this call, while the caller's text still exists.
    const std::string_view source(sourceText);
    // The file's own table is searched before the print dialogs' table, so an entry that stood in
    // both would be answered from kTexts. The first table is made a span by hand because
    // std::array deduces one element type from its arguments, and a bare C array beside a span
    // would not compile.
    for (const auto texts : std::array{std::span<const CNorwegianText>(kTexts), NorwegianPrintTexts()}) {
        for (const CNorwegianText& text : texts) {
            // Both comparisons are of contents, not of pointers, and are exact in case,
            // ampersands, spaces and line breaks. That is why "All Files (*)" and "All files (*)"
            // have an entry each, and why "Show " keeps its trailing space. The context must match
            // as well: "Select All" is found under QLineEdit, while QAbstractSpinBox has it only
            // as "&Select All". A new entry must therefore repeat Qt's text to the letter, or the
            // dialog stays English at that place.
            if (text.context == context && text.english == source) {
                // The first match ends the search, so a second entry with the same context and
                // English text would have no effect. Entries that read the same in both languages,
                // such as "OK" or "Thai", also end it here and are not passed on to another
                // translator.
                return ToQString(text.norwegian);
            }
        }
    }
    // This is reached only when no table has the whole text, so a full entry for one particular
    // name takes precedence over the general prefix.
    for (const CNorwegianText& prefix : kPrefixes) {
        // The prefix ends in a space, so it matches only a whole word followed by something:
        // "Envelope C5" is taken, "Envelopes" is not. It is looked for only at the start of the
        // text.
        if (prefix.context == context && source.starts_with(prefix.english)) {
            // The rest is cut off after the prefix's own length and kept as it is. For "Envelope
            // C5" the prefix has 9 characters, the rest is "C5" and the result "Konvolutt C5". The
            // Norwegian prefix must carry its own trailing space, since the English one is cut
            // away with the word.
            return ToQString(prefix.norwegian) + ToQString(source.substr(prefix.english.size()));
        }
    }
    return {};
}

// Qt looks a text up when a dialog or button asks for it, so this object should exist before the
// first of them is made.
CQtNorwegianTranslation::CQtNorwegianTranslation(QCoreApplication& app) {
    // Qt keeps only the pointer and does not take ownership. The member must therefore stay at its
    // address while installed, which is why the class cannot be copied. Since isEmpty answers
    // false, Qt counts the translator as filled and tells the application that the language has
    // changed.
    app.installTranslator(&own);
}

// Declared after the application object in the same scope, this one is destroyed first, and the
// translator is taken out while the application still exists.
CQtNorwegianTranslation::~CQtNorwegianTranslation() {
    // The destructor's body runs before the member is destroyed, so Qt drops the pointer while the
    // translator is still whole.
    QCoreApplication::removeTranslator(&own);
}
