/*
 * Passes text, PNG bytes and whole clipboard contents to and from QClipboard, keeping no copy of
 * them. The change count follows the clipboard's own signal, so writes made here are not counted
 * separately. snapshot() and restore() form a pair that carries the raw bytes of each format.
 */
#include "platform/ui/qt/QtPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ui::qt {

QtPasteboard::QtPasteboard() : context_(std::make_unique<QObject>()) {
    // context_ stands in as the receiver because this class is no QObject; destroying it
    // disconnects the handler, which uses this.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, context_.get(),
                     [this] { ++changeCount_; });
}

QtPasteboard::~QtPasteboard() = default;

void QtPasteboard::clear() {
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

bool QtPasteboard::setString(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
    return true;
}

bool QtPasteboard::setPNGImage(const std::vector<std::uint8_t>& png) {
    // The encoded bytes as they are, so a paste gets exactly the pixels we captured.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"),
                  QByteArray(reinterpret_cast<const char*>(png.data()), qsizetype(png.size())));
    // The clipboard becomes the owner of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    return true;
}

std::optional<std::string> QtPasteboard::firstString() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // No text at all gives nullopt, which differs from a text that is empty.
    if (!data || !data->hasText()) return std::nullopt;
    return data->text().toStdString();
}

platform::PasteboardSnapshot QtPasteboard::snapshot() {
    platform::PasteboardSnapshot snapshot;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data) return snapshot;
    for (const QString& format : data->formats()) {
        const QByteArray bytes = data->data(format);
        // The length is passed along because the bytes may contain zeros.
        snapshot.formats.emplace_back(format.toStdString(), std::string(bytes.constData(), bytes.size()));
    }
    return snapshot;
}

bool QtPasteboard::restore(const platform::PasteboardSnapshot& snapshot) {
    // A snapshot of an empty clipboard is restored by emptying it again.
    if (snapshot.empty()) {
        clear();
        return true;
    }
    auto data = std::make_unique<QMimeData>();
    for (const auto& [format, bytes] : snapshot.formats)
        data->setData(QString::fromStdString(format),
                      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // The clipboard takes the data over.
    QGuiApplication::clipboard()->setMimeData(data.release(), QClipboard::Clipboard);
    return true;
}

} // namespace ui::qt
