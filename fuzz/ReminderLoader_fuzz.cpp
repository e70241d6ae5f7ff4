// The record loader: any bytes as the reminder file either load or raise the program's own
// errors; every loaded row holds a record number within the file and a name and date text that
// fit their fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "store/ReminderLoader.h"

namespace {

std::string newPrivateFolder() {
    std::string pattern = "/tmp/tervalo-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    return pattern + "/";
}

const std::string& dataDir();

void removeDataDir() {
    ::unlink((dataDir() + ReminderFileName).c_str());
    ::rmdir(dataDir().c_str());
}

// A folder of this process for the reminder file, removed at exit. The removal is registered
// after the folder's text is complete, so it runs before that text is destroyed.
const std::string& dataDir() {
    static const std::string folder = newPrivateFolder();
    [[maybe_unused]] static const bool removedAtExit = std::atexit(removeDataDir) == 0;
    return folder;
}

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(dataDir() + ReminderFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const long records = static_cast<long>(size / RecordSize);
    ReminderFile file;
    ReminderTable table;
    int alerts = 0;
    LoadHooks hooks;
    hooks.alert = [&alerts](const std::string&, const CalendarDate&, const std::string&) {
        ++alerts;
    };
    try {
        loadReminders(file, dataDir(), AllCategories, table, hooks);
    } catch (const ConversionError&) {
        return 0;
    } catch (const FileError&) {
        std::abort();
    }
    require(alerts == records);
    require(table.rowCount() == (records == 0 ? 2 : records + 1));
    for (int row = 1; row <= records; ++row) {
        require(table.cell(ReminderTable::RecordNumber, row) == std::to_string(row - 1));
        require(table.cell(ReminderTable::Name, row).size() <= 4 * NameCapacity);
        require(table.cell(ReminderTable::DateText, row).size() <= 4 * DateInfoCapacity);
    }
    return 0;
}
