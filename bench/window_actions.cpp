// Times what a user waits for in the main window with a large list: a change of the category
// filter to "All" (with the list sorted by the month-day key, then by name), a click on the
// "Name" header, and a deletion. It runs as the program does,
// from a folder that holds its reminder and settings files, and prints the CPU milliseconds of
// each action, one line per action and run: "ACTION MILLISECONDS".
//
//   window_actions RUNS
#include <QApplication>
#include <QComboBox>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/Windows.h"
#include "dates/ShortDateFormat.h"
#include "platform/FreedMemory.h"
#include "platform/desktop/LocaleDateFormat.h"
#include "views/main/TForm1.h"

namespace {

double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs the action and what the window does on its account before it waits for the user again.
template <typename Action>
void timed(const char* name, Action action) {
    const double start = cpuMilliseconds();
    action();
    QApplication::processEvents();
    std::printf("%s %.3f\n", name, cpuMilliseconds() - start);
}

void chooseFilter(const char* category) {
    Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(category));
    Form1->ComboBox1Change();
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::stoi(argv[1]) : 5;
    keepFreedMemoryForReuse();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    shortDateFormat() = localeShortDateFormat();
    createWindows({});
    Form1->show();
    QApplication::processEvents();
    // The filter first with the start's sort by the month-day key, then with the names sorted.
    const auto changeFilters = [runs](const char* name) {
        for (int run = 0; run < runs; ++run) {
            chooseFilter("Personal");
            QApplication::processEvents();
            timed(name, [] { chooseFilter("All"); });
        }
    };
    changeFilters("filter-all");
    for (int run = 0; run < runs; ++run) {
        timed("header-sort-name", [] { Form1->SortAsHeaderClick(0); });
    }
    changeFilters("filter-all-by-name");
    for (int run = 0; run < runs; ++run) {
        timed("delete", [] { Form1->DeleteCurrentReminder(); });
    }
    Form1->close();
    destroyWindows();
    return 0;
}
