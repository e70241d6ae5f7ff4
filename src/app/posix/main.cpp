#include <optional>

#include "app/UpcomingCommand.h"
#include "app/posix/WindowLibrary.h"
#include "platform/ProgramArguments.h"
#include "platform/ProgramLibrary.h"

// The toolkit's libraries take longer to load than "--upcoming" takes to answer, so the program
// file answers it itself and loads the window library, with the toolkit, for everything else.
int main(int argc, char** argv) {
    if (const std::optional<int> status = runUpcomingAlone(programArguments(argc, argv))) {
        return *status;
    }
    return runProgramLibrary(TERVALO_WINDOW_LIBRARY, WindowLibraryEntryName, argc, argv);
}
