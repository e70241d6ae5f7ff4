#pragma once

#include <QStringList>

class TForm1;
class TFormAbout;
class TForm2;
class TFormOptions;
class TFormAddItem;

// The program's five windows, created once in this order and kept until the program ends.
extern TForm1* Form1;
extern TFormAbout* FormAbout;
extern TForm2* Form2;
extern TFormOptions* FormOptions;
extern TFormAddItem* FormAddItem;

// Creates the windows; the main window's creation runs the start-up sequence. An error that
// ends one window's creation is shown, and the next window is created all the same.
void createWindows(const QStringList& arguments);
void destroyWindows();
