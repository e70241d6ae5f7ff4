/*
 * Rules out a missing form, an older system and other keys before it searches the widget tree, so
 * that most calls end early with an empty list. The version comes from systemVersion, so an
 * override there changes the outcome here.
 */
#include "platform/desktop/ButtonRepaint.h"

#include <QCheckBox>
#include <QPushButton>

#include "platform/SystemVersion.h"
#include "platform/VirtualKeyCodes.h"

QList<QWidget*> RepaintButtonControls(QWidget* form, int virtualKey) {
    QList<QWidget*> repainted;
    if (form == nullptr) {
        return repainted;
    }
    const SystemVersion system = systemVersion();
    if (system.majorVersion < 6 || !system.ntFamily) {
        return repainted;
    }
    if (virtualKey != virtualKeys::Tab && virtualKey != virtualKeys::Alt) {
        return repainted;
    }
    for (QWidget* control : form->findChildren<QWidget*>()) {
        // Windows created with this one as their owner keep their own controls.
        const bool ownControl = control->window() == form;
        if (ownControl && (qobject_cast<QPushButton*>(control) != nullptr ||
                           qobject_cast<QCheckBox*>(control) != nullptr)) {
            // update() only queues a paint event, so the controls returned have not been redrawn
            // yet.
            control->update();
            repainted.append(control);
        }
    }
    return repainted;
}
