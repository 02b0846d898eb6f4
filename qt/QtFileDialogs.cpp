// qt/QtFileDialogs.cpp: file dialogs from the model's requests.
#include "qt/QtFileDialogs.h"

#include "qt/QtConvert.h"

#include <QApplication>
#include <QFileDialog>

namespace {

QString ToQtPatterns(const std::string& patterns) {
    QStringList list;
    for (const QString& pattern : ToQString(patterns).split(';', Qt::SkipEmptyParts)) {
        list << (pattern.trimmed() == "*.*" ? QStringLiteral("*") : pattern.trimmed());
    }
    return list.join(' ');
}

// A description that already ends in its patterns, as "TERVAK fil (*.tvi)" does, shows them once.
// Letter case does not count: the dialog matches names regardless of it.
QString FileType(const std::string& description, const std::string& patterns) {
    const QString text = ToQString(description);
    const QString shown = ToQtPatterns(patterns);
    const QString own = "(" + shown + ")";
    return text.trimmed().endsWith(own, Qt::CaseInsensitive) ? text : text + " " + own;
}

} // namespace

QString ToQtFilter(std::string_view filter) {
    QStringList types;
    for (const auto& [description, patterns] : ParseFileFilter(filter)) {
        types << FileType(description, patterns);
    }
    return types.join(";;");
}

std::optional<std::string> CQtFileDialogs::Show(const CFileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open && (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                           : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OFN_OVERWRITEPROMPT));
    if (!request.filter.empty()) {
        dialog.setNameFilter(ToQtFilter(request.filter));
    }
    dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    if (!request.initialFileName.empty()) {
        dialog.selectFile(ToQString(request.initialFileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return ToUtf8(dialog.selectedFiles().first());
}
