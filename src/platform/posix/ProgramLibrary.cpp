#include "platform/ProgramLibrary.h"

#include <dlfcn.h>

#include <cstdio>

namespace {

// The status of a start that failed before the program could run.
constexpr int StartFailure = 2;

using ProgramEntry = int (*)(int argc, char** argv);

int reportLoadFailure() {
    const char* reason = dlerror();
    std::fprintf(stderr, "tervalo: cannot load the window program: %s\n",
                 reason != nullptr ? reason : "unknown reason");
    return StartFailure;
}

}  // namespace

int runProgramLibrary(const char* library, const char* entry, int argc, char** argv) {
    // Bound lazily, as the libraries of a program file are; the library stays loaded until the
    // process ends, since its objects live on in exit handlers. dlmopen into the main namespace is
    // dlopen, but the sanitizers do not wrap it: their wrapper would become the caller whose
    // library path the loader searches, instead of the program file.
    void* handle = dlmopen(LM_ID_BASE, library, RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        return reportLoadFailure();
    }
    void* symbol = dlsym(handle, entry);
    if (symbol == nullptr) {
        return reportLoadFailure();
    }
    return reinterpret_cast<ProgramEntry>(symbol)(argc, argv);
}
