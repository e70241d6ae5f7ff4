#pragma once

#include <QLineEdit>
#include <string>

// The date field: digits only in the digit positions, the date separators shown in place and
// kept in the text, and every unfilled position read as a blank (in front of its group's digits).
class DateMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateMaskEdit(QWidget* parent);

    // Takes a mask such as "!99/99/9999;1;_": each "9" an optional digit, each "/" the separator.
    void setEditMask(const std::string& mask, char separator);
    const std::string& editMask() const { return m_mask; }
    // The field's text with its separators and a blank for each unfilled position.
    std::string maskedText() const;
    // Fills the groups from a date text, each group's digits set to the right of its positions.
    void setMaskedText(const std::string& text);

private:
    std::string m_mask;
    char m_separator = '/';
    std::vector<int> m_groupWidths;
};

// The same mask in Qt's input-mask language.
QString qtInputMask(const std::string& mask, char separator);
