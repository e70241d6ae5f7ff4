#pragma once

#include <QDialog>
#include <QStringList>

#include "text/UiText.h"

class ColourComboBox;
class DateMaskEdit;
class NameLimitValidator;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The add/edit dialog: name, date, text colour and category of one reminder. It checks what was
// typed; the caller fills it before showing it and stores the values after "ok". The program's
// short date format is fixed to two-digit day and month at start-up, and the date field's mask
// follows it.
class TFormAddItem : public QDialog {
    Q_OBJECT
public:
    TFormAddItem(const QStringList& categories, QWidget* owner);

    // Rewrites the process-wide short date format to two-digit day and month; every date text
    // from then on is written in it. Runs at start-up, whether or not the dialog is built then.
    static void NormalizeDateFormat();

    // Puts a name into the name field, whole even when it is longer than may be typed.
    void setNameText(const QString& name);

    // Shows the dialog beside the main window: its frame 50 right of and 110 below the main
    // window's frame.
    void setVisible(bool visible) override;
    void FormShow();
    void Button_okClick();
    void Button_cancelClick();
    // "++": adds a category of the user's own and selects it.
    void SpeedButton_catClick();
    // Enter runs "ok" (or the focused button), Escape "cancel"; the key then goes on.
    void FormKeyDown(QKeyEvent* event);

    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label3 = nullptr;
    DateMaskEdit* Edit2 = nullptr;
    QLabel* Label9 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QToolButton* SpeedButton_cat = nullptr;
    QLabel* Label8 = nullptr;
    ColourComboBox* ComboBox3 = nullptr;
    QPushButton* Button_ok = nullptr;
    QPushButton* Button_cancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDesign();
    void FormCreate(const QStringList& categories);
    void PrepareDateMask();
    void showCorrection(const std::string& text);

    NameLimitValidator* m_nameLimit = nullptr;
};

// The messages of the dialog's checks.
inline constexpr const char* NoDataMessage =
    UI_TEXT_NOOP("TFormAddItem", "No data ..!  Please correct.");
inline constexpr const char* InvalidDateSuffix =
    UI_TEXT_NOOP("TFormAddItem", " is not a valid Date ..!  Please correct.");
inline constexpr const char* NameTooLongMessage = UI_TEXT_NOOP(
    "TFormAddItem",
    "The name is longer than a reminder holds (50 bytes; accented letters take two or more) "
    "..!  Please correct.");
