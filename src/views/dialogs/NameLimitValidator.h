#pragma once

#include <QValidator>

// Keeps the name field within what may be typed (a number of characters) and what a record
// holds (a number of bytes). Text that goes beyond either is cut where it was put in, just before
// the cursor and at a character boundary, so a paste keeps as much as fits and a key typed into a
// full field is refused. A name the program puts into the field (a stored one, which older files
// hold longer, or in Windows-1252 that takes more bytes as UTF-8) widens the limits to itself, so
// that it is shown whole; typing can shorten it but not make it longer. That name unchanged is
// written back with its stored bytes; any other text is written as UTF-8, so while it takes more
// bytes than a record holds it is only intermediate: it stays in the field to be shortened, and
// the field does not count it as acceptable input.
class NameLimitValidator : public QValidator {
    Q_OBJECT
public:
    NameLimitValidator(int maxCharacters, int maxBytes, QObject* parent);

    // Takes text as the stored name and widens the limits to it until the next call; an empty
    // text restores them.
    void allowUpTo(const QString& text);
    // Whether text is the stored name last given to allowUpTo.
    bool isStoredName(const QString& text) const { return text == m_storedName; }

    State validate(QString& input, int& position) const override;

private:
    int m_maxCharacters;
    int m_maxBytes;
    int m_allowedCharacters;
    int m_allowedBytes;
    QString m_storedName;
};
