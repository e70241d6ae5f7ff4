/*
 * Writes the list to a private temporary file, has the desktop open it, and keeps the path until
 * the object's end.
 */
#include "views/main/ListInTextEditor.h"

#include <optional>

#include "platform/LineEnd.h"
#include "platform/PrivateTempFile.h"
#include "platform/ShownPath.h"
#include "platform/desktop/DesktopServices.h"
#include "text/UiText.h"
#include "views/main/logic/ListText.h"

namespace {

std::string noTextEditorMessage(const std::string& path) {
    return withArguments(uiText("ListInTextEditor",
                                "No program here opens text files, so the list is not shown.\r"
                                "It is in the file\r%1\runtil Tervalo ends."),
                         {shownPath(path)});
}

}  // namespace

ListInTextEditor::~ListInTextEditor() {
    for (const std::string& path : m_files) {
        removePrivateTempFile(path);
    }
}

void ListInTextEditor::show(const ReminderTable& table) {
    const std::string path =
        writePrivateTempFile("Tervalo-list-", ".txt", listFileText(table, textLineEnd()));
    // Noted before the opening, so the destructor removes the file even when no program takes it;
    // until then it stays, as the error box says.
    m_files.push_back(path);
    // The path is captured by value, so the callback depends on neither this object nor a local
    // variable.
    linkOpener().openFile(path, [path] {
        messageBoxes().show(
            {MessageKind::Error, noTextEditorMessage(path), {MessageButton::Ok}, std::nullopt});
    });
}
