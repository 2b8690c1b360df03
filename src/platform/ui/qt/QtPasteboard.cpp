#include "platform/ui/qt/QtPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ui::qt {

QtPasteboard::QtPasteboard() : context_(std::make_unique<QObject>()) {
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
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    return true;
}

std::optional<std::string> QtPasteboard::firstString() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText()) return std::nullopt;
    return data->text().toStdString();
}

} // namespace ui::qt
