#pragma once

class QLabel;
class TForm1;

// Gives the main window's controls the names and descriptions a screen reader reads: the toolbar's
// picture buttons by their commands, the category filter, the item count and the reminder list.
// Call it once the window is built and the translations are installed.
void nameMainWindowControls(TForm1& window);

// Names the item count by the number it shows; call it whenever the count changes.
void describeItemCount(QLabel& count);
