// Another application's text field for the voice tests: a Qt text area in a process of
// its own that takes the keyboard focus itself (no window manager runs under the test's Xvfb) and reports
// through files beside the path it is given: <path> holds its text after every change, <path>.caret the caret
// position (in UTF-16 units) after every move, <path>.focus "1" while it holds the focus and "0" once it lost
// it. An optional text and caret position to start with follow the path, and "password" for a password line.
// The window stands at kFrame, so a test knows where to point at it.
#include <QApplication>
#include <QLineEdit>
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
    // "password" after the caret makes it a password line instead of a text area.
    const bool password = argc >= 5 && QByteArray(argv[4]) == "password";
    QPlainTextEdit area;
    QLineEdit line;
    line.setEchoMode(QLineEdit::Password);
    QWidget& edit = password ? static_cast<QWidget&>(line) : area;
    edit.setWindowTitle("sorvane-text-window");
    edit.setGeometry(kFrame);
    const auto writeText = [&] { writeWhole(path, (password ? line.text() : area.toPlainText()).toUtf8()); };
    const auto writeCaret = [&] {
        const int caret = password ? line.cursorPosition() : area.textCursor().position();
        writeWhole(path + ".caret", QByteArray::number(caret));
    };
    if (argc >= 4) {
        const QString text = QString::fromUtf8(argv[2]);
        const int caret = QByteArray(argv[3]).toInt();
        line.setText(text);
        line.setCursorPosition(caret);
        area.setPlainText(text);
        QTextCursor cursor = area.textCursor();
        cursor.setPosition(caret);
        area.setTextCursor(cursor);
    }
    writeText();
    writeCaret();
    edit.show();
    QObject::connect(&area, &QPlainTextEdit::textChanged, writeText);
    QObject::connect(&area, &QPlainTextEdit::cursorPositionChanged, writeCaret);
    QObject::connect(&line, &QLineEdit::textChanged, writeText);
    QObject::connect(&line, &QLineEdit::cursorPositionChanged, writeCaret);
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
