#include "views/main/ContactsAndCalendar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <ctime>
#include <optional>

#include "platform/SingleInstanceLock.h"
#include "platform/desktop/DesktopServices.h"
#include "store/CalendarExport.h"
#include "store/ContactImport.h"

namespace {

// The folder of the last file picked in this run.
QString& lastChosenFolder() {
    static QString folder;
    return folder;
}

// Where a file dialog opens: where the last file was picked, else the user's documents, never
// the working folder (the system's own folder after a start at log-on).
QString startFolder() {
    if (!lastChosenFolder().isEmpty() && QDir(lastChosenFolder()).exists()) {
        return lastChosenFolder();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// The file the user picks, or nothing when the dialog is cancelled. The dialog is Qt's own, so
// that it runs through the modal runner like every other dialog.
std::optional<std::string> chooseFile(QWidget* parent, const QString& caption,
                                      const QString& filter, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, caption, startFolder(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setDefaultSuffix(QStringLiteral("ics"));
    }
    if (modalRunner().run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    lastChosenFolder() = QFileInfo(chosen).absolutePath();
    return chosen.toStdString();
}

void inform(const std::string& text) {
    messageBoxes().show({MessageKind::Information, text, {MessageButton::Ok}, {}});
}

}  // namespace

bool importChosenContacts(QWidget* parent, const std::string& dataDir) {
    const auto path =
        chooseFile(parent, QCoreApplication::translate("ContactsAndCalendar", "Import contacts"),
                   QCoreApplication::translate("ContactsAndCalendar",
                                               "vCard files (*.vcf *.vcard);;All files (*)"),
                   QFileDialog::AcceptOpen);
    if (!path) {
        return false;
    }
    try {
        inform(importSummary(importVCardFile(*path, dataDir)));
    } catch (const NoContactCardsError& error) {
        inform(error.what());
        return false;
    }
    return true;
}

void exportChosenCalendar(QWidget* parent, const std::string& dataDir) {
    const auto path =
        chooseFile(parent, QCoreApplication::translate("ContactsAndCalendar", "Export calendar"),
                   QCoreApplication::translate("ContactsAndCalendar",
                                               "iCalendar files (*.ics);;All files (*)"),
                   QFileDialog::AcceptSave);
    if (!path) {
        return;
    }
    // The dialog has asked before it let the user pick an existing file: that is the explicit
    // consent to replace it, whatever it holds. The program's own files stay refused.
    const ExportTarget target{*path, true};
    inform(exportSummary(exportCalendarFile(target, dataDir, lockFilePath(ApplicationTitle),
                                            TERVALO_VERSION, std::time(nullptr)),
                         *path));
}

QMenu* addToolbarContextMenu(QWidget& toolbar, QAction& importContacts, QAction& exportCalendar) {
    auto* menu = new QMenu(&toolbar);
    menu->addAction(&importContacts);
    menu->addAction(&exportCalendar);
    // The buttons, the count and the filter list leave a right click to the toolbar (the filter
    // list would take it without showing anything).
    for (QWidget* control : toolbar.findChildren<QWidget*>()) {
        control->setContextMenuPolicy(Qt::NoContextMenu);
    }
    toolbar.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&toolbar, &QWidget::customContextMenuRequested, menu,
                     [&toolbar, menu](const QPoint& at) { menu->popup(toolbar.mapToGlobal(at)); });
    return menu;
}
