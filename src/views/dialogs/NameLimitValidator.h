#pragma once

#include <QValidator>

// Refuses text whose UTF-8 form is longer than the reminder file can store, so that no typed
// text is ever cut when it is saved.
class ByteLimitValidator : public QValidator {
    Q_OBJECT
public:
    ByteLimitValidator(int maxBytes, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    int m_maxBytes;
};
