#pragma once

class QDialog;

// Runs dialogs modally. Tests install a runner that plays the user's part and returns a result.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows the dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int run(QDialog& dialog) = 0;
};
