// Another application's text field for the voice path's end-to-end test: a Qt text area in a process of
// its own that takes the keyboard focus itself (no window manager runs under the test's Xvfb) and reports
// through files beside the path it is given: <path> holds its text after every change, <path>.focus "1"
// while it holds the focus and "0" once it lost it.
#include <QApplication>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTimer>

namespace {

void writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(bytes);
    file.commit();
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    QPlainTextEdit edit;
    edit.setWindowTitle("sorvane-text-window");
    edit.resize(480, 240);
    edit.show();
    QObject::connect(&edit, &QPlainTextEdit::textChanged,
                     [&] { writeWhole(path, edit.toPlainText().toUtf8()); });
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
