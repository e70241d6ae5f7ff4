/*
 * Sets both texts on the control and, for a combo box, again on its list view, a separate widget
 * with its own properties.
 */
#include "platform/desktop/AccessibleDescription.h"

#include <QAbstractItemView>
#include <QComboBox>

void describeForAssistiveTools(QWidget& control, const QString& name, const QString& description) {
    control.setAccessibleName(name);
    control.setAccessibleDescription(description);
    if (auto* list = qobject_cast<QComboBox*>(&control)) {
        list->view()->setAccessibleName(name);
        list->view()->setAccessibleDescription(description);
    }
}
