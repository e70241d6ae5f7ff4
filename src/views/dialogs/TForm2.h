#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The one-line text prompt. The caller sets the question as the caption and the proposed answer
// as the text, shows it and reads the text back, however the prompt was closed.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* owner);

    void FormShow();
    void Button_okClick();

    QLineEdit* Edit1 = nullptr;
    QPushButton* Button_ok = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
};
