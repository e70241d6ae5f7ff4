#pragma once

class QString;
class QWidget;

// Gives a control the name and the description a screen reader reads. A drop-down list's open
// list gets the name too, as assistive tools show it as a list of its own.
void describeForAssistiveTools(QWidget& control, const QString& name, const QString& description);
