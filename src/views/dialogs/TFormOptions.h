#pragma once

#include <QDialog>

// The options window; its preferences come with the options dialog itself.
class TFormOptions : public QDialog {
    Q_OBJECT
public:
    explicit TFormOptions(QWidget* owner);
};
