// qt/QtClipboard.cpp: formats as MIME types on the system clipboard.
#include "qt/QtClipboard.h"

#include "qt/QtConvert.h"
#include "qt/QtPictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Keeps a clipboard format's number, its MIME type and its bytes in step between the model and the
// system clipboard. RegisterFormat hands out the numbers and MimeType turns a number back into a
// type. Storing, reading and the availability test each start from that type, and an empty one
// makes them refuse the format.
const QString kText = QStringLiteral("text/plain");
const QString kSvg = QStringLiteral("image/svg+xml");

} // namespace

ClipboardFormat CQtClipboard::RegisterFormat(std::string_view name) {
    if (auto it = registered.find(name); it != registered.end()) {
        return it->second;
    }
    // Numbers count up from 0xC000 in the order of registration: the first name gets 0xC000, the
    // second 0xC001. A number stays unique because names are added to the map but not taken out.
    const ClipboardFormat format = 0xC000 + static_cast<ClipboardFormat>(registered.size());
    registered.emplace(std::string(name), format);
    return format;
}

QString CQtClipboard::MimeType(ClipboardFormat format) const {
    if (format == CF_TEXT) {
        return kText;
    }
    if (format == CF_ENHMETAFILE) {
        return kSvg;
    }
    for (const auto& [name, registeredFormat] : registered) {
        if (registeredFormat == format) {
            return "application/x-" + ToQString(name);
        }
    }
    return QString();
}

bool CQtClipboard::SetData(std::vector<std::pair<ClipboardFormat, std::string>> items) {
    auto data = std::make_unique<QMimeData>();
    for (const auto& [format, bytes] : items) {
        const QString type = MimeType(format);
        if (type.isEmpty()) {
            return false; // nothing changes for a format nobody registered
        }
        if (format == CF_TEXT) {
            data->setText(ToQString(bytes));
            continue;
        }
        data->setData(type, QByteArray::fromStdString(bytes));
        if (format == CF_ENHMETAFILE) {
            data->setImageData(RenderSvg(bytes));
        }
    }
    // The clipboard takes ownership, hence release(). The new data replaces the former content
    // whole, so formats meant to stand side by side must come in one call.
    QGuiApplication::clipboard()->setMimeData(data.release());
    return true;
}

std::optional<std::string> CQtClipboard::GetData(ClipboardFormat format) const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString type = MimeType(format);
    if (!data || type.isEmpty() || !data->hasFormat(type)) {
        return std::nullopt;
    }
    if (format == CF_TEXT) {
        return ToUtf8(data->text());
    }
    return data->data(type).toStdString();
}

bool CQtClipboard::IsFormatAvailable(ClipboardFormat format) const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString type = MimeType(format);
    return data && !type.isEmpty() && data->hasFormat(type);
}
