// Another application's text field for the voice tests: a Qt text area in a process of
// its own that takes the keyboard focus itself (no window manager runs under the test's Xvfb) and reports
// through files beside the path it is given: <path> holds its text after every change, <path>.caret the caret
// position (in UTF-16 units) after every move, <path>.focus "1" while it holds the focus and "0" once it lost
// it. An optional text and caret position to start with follow the path. The window stands at kFrame, so a
// test knows where to point at it.
#include <QApplication>
#include <QPlainTextEdit>
#include <QRect>
#include <QSaveFile>
#include <QTextCursor>
#include <QTimer>

namespace {

void writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(bytes);
    file.commit();
}

constexpr QRect kFrame{40, 60, 480, 240};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    QPlainTextEdit edit;
    edit.setWindowTitle("sorvane-text-window");
    edit.setGeometry(kFrame);
    const auto writeText = [&] { writeWhole(path, edit.toPlainText().toUtf8()); };
    const auto writeCaret = [&] {
        writeWhole(path + ".caret", QByteArray::number(edit.textCursor().position()));
    };
    if (argc >= 4) {
        edit.setPlainText(QString::fromUtf8(argv[2]));
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(QByteArray(argv[3]).toInt());
        edit.setTextCursor(cursor);
    }
    writeText();
    writeCaret();
    edit.show();
    QObject::connect(&edit, &QPlainTextEdit::textChanged, writeText);
    QObject::connect(&edit, &QPlainTextEdit::cursorPositionChanged, writeCaret);
    // Asked again until the focus came, as the window may not be mapped at the first request.
    QTimer activation;
    QObject::connect(&activation, &QTimer::timeout, [&] {
        edit.activateWindow();
        edit.setFocus();
    });
    QObject::connect(&application, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        if (now == &edit) activation.stop();
        writeWhole(path + ".focus", now == &edit ? "1" : "0");
    });
    activation.start(100);
    return application.exec();
}
