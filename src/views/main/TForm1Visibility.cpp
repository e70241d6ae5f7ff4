// Putting the window away and bringing it back, its stacking and its menu bar, and opening the
// options.
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include "app/WindowVisibility.h"
#include "app/Windows.h"
#include "platform/desktop/DesktopServices.h"
#include "settings/SettingKeys.h"
#include "views/dialogs/TFormOptions.h"
#include "views/main/TForm1.h"

void TForm1::Show1Click() {
    m_visibility->toggle();
}

void TForm1::SpeedButton2Click() {
    m_visibility->minimize();
}

void TForm1::bringBackOnRequest() {
    if (!m_shutDown) {
        m_visibility->bringBack();
    }
}

// The window manager minimises the window through its own controls.
void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        m_visibility->systemMinimized();
    }
}

bool TForm1::startedMinimized() const {
    return m_visibility->startedMinimized();
}

void TForm1::SetStayOnTop(bool onTop) {
    m_visibility->setStayOnTop(onTop);
}

// The menu bar is built when it is first shown; from then on it stays in place and takes no room
// while it is hidden.
void TForm1::SetMainMenuShown(bool shown) {
    if (MainMenu1 == nullptr) {
        if (!shown) {
            return;
        }
        MainMenu1 = new QMenuBar(this);
        for (QMenu* menu : m_menuBarMenus) {
            MainMenu1->addMenu(menu);
        }
    }
    setMenuBar(MainMenu1);
    MainMenu1->setVisible(shown);
}

SettingsFile& TForm1::settingsFile() {
    return *m_settings;
}

void TForm1::SpeedButton7Click() {
    FormOptions->PrepareForShowing(
        m_settings->ReadInteger(settings::Preferences, settings::SortPrefer, Sorting.SortColumn));
    modalRunner().run(*FormOptions);
    FormOptions->ConfirmCheckAndExit();
}
