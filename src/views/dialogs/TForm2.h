#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;

// The one-line text prompt. The caller sets the question as the caption and the proposed answer
// as the text, shows it and reads the text back, however the prompt was closed.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* owner);

    // The calling sequence of every caller: the question as the caption, the proposed answer in
    // the field, the prompt shown modally; the field's text as it is when the prompt closes,
    // whether by "ok" or by the close box.
    std::string Ask(const std::string& question, const std::string& proposed);

    void FormShow();
    void Button_okClick();

    QLineEdit* Edit1 = nullptr;
    QPushButton* Button_ok = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Releasing Tab or Alt repaints the "ok" button.
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void FormCreate();
};
