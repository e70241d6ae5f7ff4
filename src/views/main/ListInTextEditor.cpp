#include "views/main/ListInTextEditor.h"

#include <QUrl>

#include "platform/PrivateTempFile.h"
#include "platform/desktop/DesktopServices.h"
#include "views/main/logic/ListText.h"

void showListInTextEditor(const ReminderTable& table) {
    const std::string path = writePrivateTempFile("Tervalo-list-", ".txt", listFileText(table));
    linkOpener().open(QUrl::fromLocalFile(QString::fromStdString(path)).toString().toStdString());
}
