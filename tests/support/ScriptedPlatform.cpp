#include "support/ScriptedPlatform.h"

#include <QDialog>

#include "platform/desktop/DesktopServices.h"

MessageButton ScriptedMessageBoxes::show(const MessageRequest& request) {
    shown.push_back(request);
    if (onShow) {
        onShow(request);
    }
    if (answers.empty()) {
        return request.buttons.empty() ? MessageButton::Ok : request.buttons.front();
    }
    const MessageButton answer = answers.front();
    answers.pop_front();
    return answer;
}

int ScriptedModalRunner::run(QDialog& dialog) {
    ++runs;
    if (steps.empty()) {
        return QDialog::Rejected;
    }
    auto step = std::move(steps.front());
    steps.pop_front();
    return step(dialog);
}

ScriptedPlatform::ScriptedPlatform() {
    installDesktopServices({&messages, &sound, &modal});
    installClock(&clock);
}
