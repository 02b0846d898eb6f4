// qt/QtFileDialogs.cpp: file dialogs from the model's requests.
#include "qt/QtFileDialogs.h"

#include "qt/QtConvert.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace {

// The programs' files, by extension, as the file list names their type.
struct CFileTypeName {
    const char* extension;
    const char* name;
};
constexpr CFileTypeName kFileTypeNames[] = {
    {"tvi", "TERVAK-prosjekt"}, {"tvo", "TERVAK-resultatfil"}, {"xml", "XML-dokument"}, {"txt", "Tekstdokument"},
    {"pdf", "PDF-dokument"},    {"png", "PNG-bilde"},          {"svg", "SVG-bilde"}};

// The file list's columns, as Qt's file model numbers them.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;
// A file's date as the list shows it: "14. des. 2026 10:31".
constexpr const char* kDateFormat = "d. MMM yyyy HH:mm";

// Qt's file model writes sizes and dates by the system's locale, whatever the application's: the
// list shows them by the programs' own.
class CLocalFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const int column = index.column();
        if (role != Qt::DisplayRole || files == nullptr || (column != kSizeColumn && column != kDateColumn)) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex source = mapToSource(index);
        if (column == kDateColumn) {
            return QLocale().toString(files->lastModified(source), QLatin1String(kDateFormat));
        }
        return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
    }
};

// The dialog's size in average letters and lines of its font: the list shows a long name beside
// the size, type and date of each file.
constexpr int kDialogLetters = 110;
constexpr int kDialogLines = 30;

// The patterns, each once, between blanks: as the programs write them, or as the dialog matches
// them, where "*.*" is Qt's "*" (every file, also one without an extension).
QString JoinPatterns(const std::string& patterns, bool asMatched) {
    QStringList list;
    for (const QString& pattern : ToQString(patterns).split(';', Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        const QString shown = asMatched && trimmed == "*.*" ? QStringLiteral("*") : trimmed;
        if (!list.contains(shown)) {
            list << shown;
        }
    }
    return list.join(' ');
}

// A description that already ends in its patterns, as "TERVAK fil (*.tvi)" and "Alle filer (*.*)"
// do, shows them once; one that is its patterns shows them alone; any other is followed by its
// patterns as the program wrote them. Letter case does not count: the dialog matches names
// regardless of it.
QString ShownType(const std::string& description, const std::string& patterns) {
    const QString text = ToQString(description).trimmed();
    const QString written = JoinPatterns(patterns, false);
    const QString matched = JoinPatterns(patterns, true);
    for (const QString& own : {written, matched}) {
        if (text == own || text.endsWith("(" + own + ")", Qt::CaseInsensitive)) {
            return text;
        }
    }
    return text + " (" + written + ")";
}

// The name column takes the room the size, type and date leave it.
void FitColumns(QFileDialog& dialog) {
    const QFontMetrics metrics(dialog.font());
    dialog.resize(metrics.averageCharWidth() * kDialogLetters, metrics.height() * kDialogLines);
    if (auto* list = dialog.findChild<QTreeView*>()) {
        QHeaderView& header = *list->header();
        header.setStretchLastSection(false);
        header.setSectionResizeMode(QHeaderView::ResizeToContents);
        header.setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

} // namespace

QString CQtFileTypes::type(const QFileInfo& info) const {
    for (const CFileTypeName& type : kFileTypeNames) {
        if (info.isFile() && info.suffix().compare(QLatin1String(type.extension), Qt::CaseInsensitive) == 0) {
            return QString::fromUtf8(type.name);
        }
    }
    return QFileIconProvider::type(info);
}

QStringList FileTypeNames(std::string_view filter) {
    QStringList types;
    for (const auto& [description, patterns] : ParseFileFilter(filter)) {
        types << ShownType(description, patterns);
    }
    return types;
}

// The dialog, hiding each type's details, shows a type up to its last brackets and matches by the
// patterns in them.
QString ToQtFilter(std::string_view filter) {
    QStringList types;
    for (const auto& [description, patterns] : ParseFileFilter(filter)) {
        types << ShownType(description, patterns) + " (" + JoinPatterns(patterns, true) + ")";
    }
    return types.join(";;");
}

std::optional<std::string> CQtFileDialogs::Show(const CFileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog); // the programs' texts, types and width
    dialog.setIconProvider(&types);
    dialog.setProxyModel(new CLocalFileList(&dialog));
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open && (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                           : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OFN_OVERWRITEPROMPT));
    if (const QString filter = ToQtFilter(request.filter); !filter.isEmpty()) {
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilter(filter);
    }
    dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    if (const std::string start = folders ? folders->StartFolder(request) : request.defaultFolder; !start.empty()) {
        dialog.setDirectory(ToQString(start));
    }
    if (!request.initialFileName.empty()) {
        dialog.selectFile(ToQString(request.initialFileName));
    }
    FitColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const std::string chosen = ToUtf8(dialog.selectedFiles().first());
    if (folders) {
        folders->Remember(request, chosen);
    }
    return chosen;
}
