/*
 * Answers a fixed version until an override is stored in the static that both functions share;
 * storing nothing restores it.
 */
#include "platform/SystemVersion.h"

namespace {

std::optional<SystemVersion>& overridden() {
    static std::optional<SystemVersion> version;
    return version;
}

}  // namespace

SystemVersion systemVersion() {
    return overridden().value_or(SystemVersion{true, 10});
}

void overrideSystemVersion(std::optional<SystemVersion> version) {
    overridden() = version;
}
