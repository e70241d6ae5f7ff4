#pragma once

#include <QValidator>

// Keeps the name field within what may be typed (a number of characters) and what a record
// holds (a number of bytes of UTF-8). Text that goes beyond either is cut where it was put in,
// just before the cursor and at a character boundary, so a paste keeps as much as fits and a key
// typed into a full field is refused. A name the program puts into the field (a stored one,
// which older files hold longer) widens the limits to itself, so that it is shown and kept
// whole; typing can shorten it but not make it longer.
class NameLimitValidator : public QValidator {
    Q_OBJECT
public:
    NameLimitValidator(int maxCharacters, int maxBytes, QObject* parent);

    // Widens the limits to text until the next call; an empty text restores them.
    void allowUpTo(const QString& text);

    State validate(QString& input, int& position) const override;

private:
    int m_maxCharacters;
    int m_maxBytes;
    int m_allowedCharacters;
    int m_allowedBytes;
};
