/*
 * Builds a native Qt dialog for an alert or file panel and reports the answer through the caller's
 * callback once the dialog finishes. Alerts, open panels and save panels take the same path: a new
 * dialog is filled from the model, its finished signal is connected, and present() opens it
 * without waiting. The call therefore returns before the user has answered, and the dialog deletes
 * itself after closing. The colour panel differs: a single dialog is made on first use, held in
 * colorDialog_ and merely hidden between uses.
 */
#include "platform/ui/qt/QtDialogServer.h"

#include "platform/ui/Alert.h"
#include "platform/ui/ColorPanel.h"
#include "platform/ui/OpenPanel.h"
#include "platform/ui/qt/QtGraphicsContext.h"
#include "platform/ui/qt/QtWindow.h"
#include "platform/ui/qt/QtWindowServer.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui::qt {
namespace {

QMessageBox::Icon iconOf(Alert::Style style) {
    switch (style) {
    case Alert::Style::Critical:
        return QMessageBox::Critical;
    case Alert::Style::Informational:
        return QMessageBox::Information;
    default:
        return QMessageBox::Warning;
    }
}

// Sheets are modal to their window only; a dialog without one blocks the whole application.
void present(QDialog* dialog, QWidget* parent) {
    // No one keeps a pointer to the dialog, so it has to free itself. Qt defers that deletion to
    // the event loop, which is why the finished handlers can still read the buttons or files.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->open();
}

QFileDialog* fileDialog(const SavePanel& panel, QWidget* parent) {
    auto* dialog = new QFileDialog(parent, QString::fromStdString(panel.title()),
                                   QString::fromStdString(panel.directory()));
    if (!panel.prompt().empty())
        dialog->setLabelText(QFileDialog::Accept, QString::fromStdString(panel.prompt()));
    // Types "png" and "jpg" become the single filter "*.png *.jpg". Without any types no filter is
    // set and every file can be seen.
    QStringList patterns;
    for (const std::string& type : panel.allowedFileTypes())
        patterns << QString::fromStdString("*." + type);
    if (!patterns.isEmpty()) dialog->setNameFilter(patterns.join(' '));
    return dialog;
}

} // namespace

// The colour dialog has no parent widget to delete it. The pointer is null when the panel was
// never shown.
QtDialogServer::~QtDialogServer() {
    if (colorDialog_) colorDialog_->deleteLater();
}

QWidget* QtDialogServer::parentOf(Window* window) const {
    return window ? windows_.nativeWindow(*window) : nullptr;
}

void QtDialogServer::runAlert(const Alert& alert, Window* parent, std::function<void(int)> done) {
    auto* box = new QMessageBox(parentOf(parent));
    box->setIcon(iconOf(alert.alertStyle()));
    box->setText(QString::fromStdString(alert.messageText()));
    box->setInformativeText(QString::fromStdString(alert.informativeText()));
    // Kept in the order of the titles, because a button's position in this list becomes the
    // answer.
    std::vector<QAbstractButton*> buttons;
    for (const std::string& title : alert.buttonTitles())
        buttons.push_back(box->addButton(QString::fromStdString(title), QMessageBox::AcceptRole));
    // Guarantees at least one button, which front() on the next line depends on.
    if (buttons.empty()) buttons.push_back(box->addButton(QMessageBox::Ok));
    box->setDefaultButton(static_cast<QPushButton*>(buttons.front()));
    QObject::connect(box, &QMessageBox::finished, box, [box, buttons, done] {
        // Closed without a button (the window manager's close), the default button answers.
        auto it = std::find(buttons.begin(), buttons.end(), box->clickedButton());
        // The third title has index 2 and answers kFirstButtonReturn + 2. The result code that
        // finished carries is not used.
        const auto index = it == buttons.end() ? 0 : it - buttons.begin();
        done(Alert::kFirstButtonReturn + static_cast<int>(index));
    });
    present(box, parentOf(parent));
}

void QtDialogServer::runOpenPanel(const OpenPanel& panel, Window* parent,
                                  std::function<void(std::vector<std::string>)> done) {
    QFileDialog* dialog = fileDialog(panel, parentOf(parent));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's file modes pick either files or a folder, so a panel that allows both gets a file mode.
    // Multiple selection is looked at only there.
    const bool foldersOnly = panel.canChooseDirectories() && !panel.canChooseFiles();
    dialog->setFileMode(foldersOnly                       ? QFileDialog::Directory
                        : panel.allowsMultipleSelection() ? QFileDialog::ExistingFiles
                                                          : QFileDialog::ExistingFile);
    // The callback runs on cancel too, then with an empty list.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done](int result) {
        std::vector<std::string> paths;
        if (result == QDialog::Accepted)
            for (const QString& file : dialog->selectedFiles())
                paths.push_back(file.toStdString());
        done(std::move(paths));
    });
    present(dialog, parentOf(parent));
}

void QtDialogServer::runSavePanel(const SavePanel& panel, Window* parent,
                                  std::function<void(std::string)> done) {
    QFileDialog* dialog = fileDialog(panel, parentOf(parent));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // With "txt" as the first type, a typed name "report" comes back as "report.txt".
    if (!panel.allowedFileTypes().empty())
        dialog->setDefaultSuffix(QString::fromStdString(panel.allowedFileTypes().front()));
    dialog->selectFile(QString::fromStdString(panel.nameFieldStringValue()));
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done](int result) {
        const QStringList files = dialog->selectedFiles();
        // An empty string is the answer for a cancelled panel.
        done(result == QDialog::Accepted && !files.isEmpty() ? files.front().toStdString() : std::string());
    });
    present(dialog, parentOf(parent));
}

void QtDialogServer::showColorPanel(ColorPanel& panel) {
    if (!colorDialog_) {
        colorDialog_ = new QColorDialog();
        colorDialog_->setOption(QColorDialog::ShowAlphaChannel);
        // Both handlers are connected once, when the dialog is made, and hold the panel by
        // reference, so that panel must live as long as the dialog can signal.
        QObject::connect(colorDialog_, &QColorDialog::currentColorChanged, colorDialog_,
                         [&panel](const QColor& c) {
                             panel.userPicked({c.redF(), c.greenF(), c.blueF(), c.alphaF()});
                         });
        QObject::connect(colorDialog_, &QColorDialog::finished, colorDialog_,
                         [&panel] { panel.userClosed(); });
    }
    // Setting the colour from the model would emit currentColorChanged and come back as if the
    // user had picked it. The blocker holds until the method returns.
    const QSignalBlocker quiet(colorDialog_.data());
    colorDialog_->setCurrentColor(QtGraphicsContext::toQColor(panel.color()));
    colorDialog_->show();
    colorDialog_->raise();
}

void QtDialogServer::closeColorPanel(ColorPanel&) {
    if (colorDialog_) colorDialog_->hide();
}

} // namespace ui::qt
