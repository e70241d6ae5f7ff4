#pragma once

#include <QDialog>

// The About box window; its content comes with the About box itself.
class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* owner);
};
