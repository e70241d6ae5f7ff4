/*
 * Lets the user enter or edit one reminder and checks the entry before the dialog can close with
 * "ok". The constructor creates the controls, fills them from the palette, the given categories
 * and the process-wide short date format, and fits them to their text. NormalizeDateFormat has to
 * run before that, since the date mask is built just once from the format. Keys pressed in the
 * controls pass through eventFilter to FormKeyDown, which ends in the same handlers as the
 * buttons. Button_okClick either shows a correction and stays open, or writes the checked date
 * back and accepts.
 */
#include "views/dialogs/TFormAddItem.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/Windows.h"
#include "dates/DateFormatRules.h"
#include "dates/DateText.h"
#include "platform/Clock.h"
#include "platform/desktop/DesignFont.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/ElidingComboBox.h"
#include "platform/desktop/HandlerBoundary.h"
#include "platform/desktop/TextFit.h"
#include "store/ReminderRecord.h"
#include "store/TextPalette.h"
#include "views/dialogs/ColourComboBox.h"
#include "views/dialogs/DateMaskEdit.h"
#include "views/dialogs/NameLimitValidator.h"
#include "views/dialogs/TForm2.h"
#include "views/dialogs/logic/DateMask.h"
#include "views/dialogs/logic/ReminderEntryCheck.h"
#include "views/main/TForm1.h"

namespace {

// Counts characters, while NameCapacity limits what a reminder can hold. Both are needed: 40
// letters of two bytes each take 80 bytes, more than the 50 that the correction message names.
constexpr int NameMaxCharacters = 40;
constexpr QPoint OffsetFromOwner(50, 110);

QLabel* label(QWidget* parent, const QString& text, const QRect& bounds) {
    auto* created = new QLabel(text, parent);
    created->setGeometry(bounds);
    return created;
}

QPushButton* pushButton(QWidget* parent, const QString& text, const QRect& bounds) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(bounds);
    // Push buttons in a QDialog are auto-default unless told otherwise, and the dialog would then
    // click one on Enter by itself. With this off, FormKeyDown alone decides what Enter does.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

TFormAddItem::TFormAddItem(const QStringList& categories, QWidget* owner) : QDialog(owner) {
    buildDesign();
    FormCreate(categories);
    fitControlsToText(*this);
}

void TFormAddItem::buildDesign() {
    setWindowTitle(QStringLiteral("FormAddItem"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(designFont());
    Label2 = label(this, tr("Name"), {8, 12, 28, 13});
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(40, 8, 233, 18);
    // Edit1 owns the validator as its parent. The member pointer is kept for setNameText and
    // Button_okClick.
    m_nameLimit = new NameLimitValidator(NameMaxCharacters, static_cast<int>(NameCapacity), Edit1);
    Edit1->setValidator(m_nameLimit);
    Label3 = label(this, tr("Date"), {8, 36, 23, 13});
    Edit2 = new DateMaskEdit(this);
    Edit2->setGeometry(40, 32, 64, 18);
    Label9 = label(this, tr("Category"), {120, 36, 42, 13});
    ComboBox2 = new ElidingComboBox(this);
    ComboBox2->setGeometry(165, 32, 92, 18);
    SpeedButton_cat = new QToolButton(this);
    SpeedButton_cat->setText(QStringLiteral("++"));
    SpeedButton_cat->setToolTip(tr("Add category..."));
    SpeedButton_cat->setAutoRaise(true);
    SpeedButton_cat->setGeometry(256, 31, 18, 19);
    Label8 = label(this, tr("Txt Color"), {6, 60, 42, 13});
    ComboBox3 = new ColourComboBox(this);
    ComboBox3->setGeometry(54, 56, 51, 18);
    Button_ok = pushButton(this, tr("ok"), {136, 58, 73, 17});
    Button_cancel = pushButton(this, tr("cancel"), {210, 58, 64, 17});
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, ComboBox3);
    setTabOrder(ComboBox3, ComboBox2);
    setTabOrder(ComboBox2, Button_ok);
    setTabOrder(Button_ok, Button_cancel);
    connect(Button_ok, &QPushButton::clicked, this, [this] { Button_okClick(); });
    connect(Button_cancel, &QPushButton::clicked, this, [this] { Button_cancelClick(); });
    connect(SpeedButton_cat, &QToolButton::clicked, this,
            guarded([this] { SpeedButton_catClick(); }));
    // Has to follow the creation of all the controls, as a child added later would get no filter.
    // The search is recursive, so widgets inside the combo boxes are covered too.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void TFormAddItem::setNameText(const QString& name) {
    // The limit is widened first, so that the validator already knows a longer name when the field
    // receives it.
    m_nameLimit->allowUpTo(name);
    Edit1->setText(name);
}

void TFormAddItem::FormCreate(const QStringList& categories) {
    PrepareDateMask();
    Edit2->setToolTip(QString::fromStdString(shortDateFormat().format));
    for (int index = 0; index < PaletteSize; ++index) {
        // Entries are added in palette order, so an entry's index in the list is also its index in
        // the palette. The text is the colour's number in decimal.
        ComboBox3->addItem(
            QString::number(static_cast<std::int32_t>(textPalette()[static_cast<size_t>(index)])));
    }
    ComboBox2->addItems(categories);
    // As designed, this gives 210 + 64 + 9 = 283 by 58 + 17 + 8 = 83.
    setFixedSize(Button_cancel->x() + Button_cancel->width() + 9,
                 Button_cancel->y() + Button_cancel->height() + 8);
}

void TFormAddItem::NormalizeDateFormat() {
    // Taken by reference, so the assignment below changes the format for the whole process. The
    // separator stays as it is.
    ShortDateFormat& format = shortDateFormat();
    format.format = normalizeShortDateFormat(format.format);
}

void TFormAddItem::PrepareDateMask() {
    const ShortDateFormat& format = shortDateFormat();
    Edit2->setEditMask(buildDateMask(format.format, format.separator), format.separator);
}

void TFormAddItem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// The place is given while the dialog is still hidden: a move then sets its frame's top-left
// corner, before its first showing as well as after the desktop framed it once, whereas a move
// once it is being shown may land its client area there.
void TFormAddItem::setVisible(bool visible) {
    // Only a change from hidden to shown places the dialog; a repeated call while it is visible
    // leaves it where the user dragged it. With the owner's frame at (200, 100) it opens at (250,
    // 210).
    if (visible && !isVisible() && parentWidget() != nullptr) {
        move(parentWidget()->frameGeometry().topLeft() + OffsetFromOwner);
    }
    QDialog::setVisible(visible);
}

void TFormAddItem::FormShow() {
    Edit1->setFocus();
}

void TFormAddItem::showCorrection(const std::string& text) {
    messageBoxes().show({MessageKind::Plain, text, {MessageButton::Ok}, std::nullopt});
}

void TFormAddItem::Button_okClick() {
    const std::string dateText = Edit2->maskedText();
    const EntryCheck check = checkReminderEntry(
        {Edit1->text().toStdString(), dateText, m_nameLimit->isStoredName(Edit1->text())},
        shortDateFormat(), currentClock().today().year);
    // Each problem returns before accept(), so the dialog stays open with the typed values. A name
    // or date problem also puts the focus into the field to correct.
    switch (check.problem) {
        case EntryProblem::NoData:
            showCorrection(uiText("TFormAddItem", NoDataMessage));
            return;
        case EntryProblem::NameTooLong:
            showCorrection(uiText("TFormAddItem", NameTooLongMessage));
            Edit1->setFocus();
            return;
        case EntryProblem::InvalidDate:
            showCorrection(dateText + uiText("TFormAddItem", InvalidDateSuffix));
            Edit2->setFocus();
            return;
        case EntryProblem::None:
            break;
    }
    // The field is rewritten from the parsed date, so the caller reads the date that passed the
    // check, in the program's format, and not the text as typed.
    Edit2->setMaskedText(dateToStr(check.date));
    accept();
}

void TFormAddItem::SpeedButton_catClick() {
    Form1->categoryManager().addCategory(*Form2);
}

void TFormAddItem::Button_cancelClick() {
    reject();
}

void TFormAddItem::FormKeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Only a QPushButton counts as a focused button here. Enter on "cancel" therefore cancels,
        // while Enter on "++", a QToolButton, runs "ok" just as it does in a text field.
        if (auto* focusedButton = qobject_cast<QPushButton*>(focusWidget())) {
            focusedButton->click();
        } else {
            Button_okClick();
        }
    } else if (event->key() == Qt::Key_Escape) {
        Button_cancelClick();
    }
}

bool TFormAddItem::eventFilter(QObject* watched, QEvent* event) {
    // Installed on the dialog's controls only: a key that a control passes on to the dialog
    // is not seen twice. An open drop-down list is a window of its own, and its keys are its
    // own: Enter picks the item, Escape closes the list.
    const auto* control = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress && watched != this && control != nullptr &&
        control->window() == this) {
        FormKeyDown(static_cast<QKeyEvent*>(event));
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These keys have been dealt with and stop here; an Escape that went on to QDialog would
        // reject the dialog a second time. Other keys reach their control as usual.
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    }
    return QDialog::eventFilter(watched, event);
}
