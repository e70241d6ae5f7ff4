#pragma once

#include <QStringList>
#include <functional>
#include <utility>

class TForm1;
class TFormAbout;
class TForm2;
class TFormOptions;
class TFormAddItem;

// A secondary window, built the first time something uses it and then kept, hidden between uses,
// until the program ends. What its building has to do at start-up is done at start-up without it.
template <typename Window>
class WindowOnDemand {
public:
    Window* operator->() { return &window(); }
    Window& operator*() { return window(); }
    operator Window*() { return &window(); }
    // The window when it was built, without building it.
    Window* ifBuilt() const { return m_window; }
    // From now on the window is built, when first used, by this.
    void buildWith(std::function<Window*()> build) {
        m_build = std::move(build);
        m_window = nullptr;
    }
    // The window went with its owner: nothing builds it any more.
    void forget() { buildWith(nullptr); }

private:
    Window& window() {
        if (m_window == nullptr) {
            m_window = m_build();
        }
        return *m_window;
    }

    std::function<Window*()> m_build;
    Window* m_window = nullptr;
};

// The program's five windows: the main window, created first, and the four it owns.
extern TForm1* Form1;
extern WindowOnDemand<TFormAbout> FormAbout;
extern WindowOnDemand<TForm2> Form2;
extern WindowOnDemand<TFormOptions> FormOptions;
extern WindowOnDemand<TFormAddItem> FormAddItem;

// Creates the main window, whose creation runs the start-up sequence, and then does what the
// other windows' creation does for the start-up; they are built when first used. An error that
// ends one of these steps is shown, and the next step runs all the same.
void createWindows(const QStringList& arguments);
void destroyWindows();
