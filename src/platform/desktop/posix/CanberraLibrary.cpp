/*
 * Loads libcanberra at run time and looks up the functions the program calls, handing out the
 * table only when all were found. The static in canberraLibrary makes the load run once, so a
 * failure is remembered as well.
 */
#include "platform/desktop/posix/CanberraLibrary.h"

#include <dlfcn.h>

namespace {

constexpr const char* LibraryFile = "libcanberra.so.0";

template <typename Function>
void find(void* library, const char* name, Function*& function) {
    // A name that is not found leaves null here, which the check for completeness relies on.
    function = reinterpret_cast<Function*>(dlsym(library, name));
}

const CanberraLibrary* loadedLibrary() {
    void* handle = dlopen(LibraryFile, RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        return nullptr;
    }
    static CanberraLibrary library;
    find(handle, "ca_context_create", library.create);
    find(handle, "ca_context_destroy", library.destroy);
    find(handle, "ca_context_cancel", library.cancel);
    find(handle, "ca_context_play", library.play);
    const bool complete = library.create != nullptr && library.destroy != nullptr &&
                          library.cancel != nullptr && library.play != nullptr;
    return complete ? &library : nullptr;
}

}  // namespace

const CanberraLibrary* canberraLibrary() {
    static const CanberraLibrary* const library = loadedLibrary();
    return library;
}
