#pragma once

class TFormAddItem;
class TFormOptions;
class TForm2;

// Give the dialogs' controls the names and descriptions a screen reader reads: every box and
// list by the label beside it, every button by what it does, the colour list's items by colour
// name. Call each once the dialog is built and the translations are installed.
void nameAddItemControls(TFormAddItem& dialog);
void nameOptionsControls(TFormOptions& dialog);
void namePromptControls(TForm2& dialog);
