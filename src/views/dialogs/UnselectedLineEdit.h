#pragma once

#include <QLineEdit>

// A one-line text field whose text is not selected when it gets the focus: Qt selects the whole
// text when the focus comes by Tab or by a dialog's first showing, and a user typing then would
// replace the proposed answer at the first key.
class UnselectedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};
