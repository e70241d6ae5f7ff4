// The commands of the main window that open other windows or hand the list to the desktop.
#include "app/Windows.h"
#include "platform/LineEnd.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/SystemMetrics.h"
#include "views/dialogs/TFormAbout.h"
#include "views/main/TForm1.h"
#include "views/main/logic/HelpText.h"
#include "views/main/logic/ListText.h"

namespace {

// The About box stands a little left of the main window and below its caption bar.
constexpr int AboutLeftOffset = -25;
constexpr int AboutTopOffset = 18;

}  // namespace

void TForm1::CopyToClipboard() {
    clipboard().setText(clipboardText(m_table, textLineEnd()));
}

void TForm1::SpeedButton9Click() {
    const QRect frame = frameGeometry();
    FormAbout->move(frame.left() + AboutLeftOffset,
                    frame.top() + systemMetrics::captionHeight(*this) + AboutTopOffset);
    modalRunner().run(*FormAbout);
}

void TForm1::ShowinNotepad1Click() {
    m_listInTextEditor.show(m_table);
}

void TForm1::Help2Click() {
    messageBoxes().show(
        {MessageKind::Information, helpText(DataDir), {MessageButton::Ok}, std::nullopt});
}
