// kill -9 at random moments during every rewrite of the program's files. After each kill and the
// clean-up that the next start does, the folder must hold exactly the files of before the
// rewrite or exactly those of after it: every file whole, no reminder lost, no scratch file
// left (for a contact import: the old list, or the old list and every new reminder). The legacy
// conversion may stop after keeping its copy of the text, also when the disk fills up in the
// middle of it and a later start converts; a category deletion after moving all of its reminders
// and before removing its key, never with some of them moved. TERVALO_KILLS sets the number of
// kills, spread over the rewrites (scripts/kill-test.sh runs a thousand); without it each
// rewrite gets a short round.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dates/DateText.h"
#include "ini/PrivateProfile.h"
#include "platform/FileSystemCalls.h"
#include "settings/CategoryKeys.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"
#include "store/CategoryMove.h"
#include "store/ContactImport.h"
#include "store/DiskRoom.h"
#include "store/LegacyConversion.h"
#include "store/RecordBytes.h"
#include "store/ReminderLoader.h"
#include "support/TempDir.h"

namespace {

// Enough for both outcomes to show in every short round.
constexpr int ShortRoundKillsPerRewrite = 40;
// Kills fall uniformly over this multiple of an undisturbed rewrite's time, so a few land after
// its end and show that the new files are complete.
constexpr double KillWindowFactor = 1.25;
// The time of a rewrite that flushes to disk varies from run to run: the kills are spread over the
// median of a few undisturbed runs rather than over one that may have been unusually slow.
constexpr int TimedRewrites = 3;

using Files = std::map<std::string, std::string>;

struct Rewrite {
    const char* name;
    // Writes the files as they are before the rewrite.
    std::function<void(const std::string& folder)> prepare;
    // The rewrite itself, as the program does it.
    std::function<void(const std::string& folder)> run;
    // The files of after the rewrite, when the fixture knows them; checked on the undisturbed
    // rewrite.
    std::function<Files()> expectedNewFiles = nullptr;
    // Whether files that are neither the old nor the new ones are a state the rewrite may stop
    // in; none when unset.
    std::function<bool(const Files& files, const Files& oldFiles, const Files& newFiles)>
        isBetween = nullptr;
};

std::string numberedRecords(int count) {
    std::string content;
    for (int i = 0; i < count; ++i) {
        content += recordBytes("Reminder " + std::to_string(i),
                               "01/01/2000|18|Cat" + std::to_string(i % 7));
    }
    return content;
}

std::string largeSettings() {
    std::string text = "[Preferences]\r\nWindowSize=1\r\nWindowWidth=263\r\n[Category]\r\n";
    text += "Cats=4001\r\n";
    for (int key = 2; key <= 4'001; ++key) {
        text += std::to_string(key) + "=Category " + std::to_string(key) + "\r\n";
    }
    return text;
}

const std::string Reminders = numberedRecords(4'000);
const std::string Settings = largeSettings();

void prepareFiles(const std::string& folder) {
    writeWholeFile(folder + ReminderFileName, Reminders);
    writeWholeFile(folder + settings::FileName, Settings);
}

// The category deletion: a file of reminders in a few categories, of which one is deleted. Its
// reminders move to "All" in one rewrite of the file, then its key goes from the settings.
constexpr int CategoryReminders = 4'000;
constexpr int CategoryCount = 4;
const char* const DeletedCategory = "Cat1";
constexpr long long DeletedCategoryKey = 3;
const std::string CategorySettings =
    "[Preferences]\r\nWindowWidth=263\r\n[Category]\r\nCats=5\r\n2=Cat0\r\n3=Cat1\r\n"
    "4=Cat2\r\n5=Cat3\r\n";
const std::string CategorySettingsAfter =
    "[Preferences]\r\nWindowWidth=263\r\n[Category]\r\nCats=4\r\n2=Cat0\r\n3=Cat2\r\n"
    "4=Cat3\r\n";

std::string categoryRecord(int i, bool moved) {
    const std::string category = std::string("Cat") + std::to_string(i % CategoryCount);
    const bool movedHere = moved && category == DeletedCategory;
    return recordBytes(std::string("Reminder ") + std::to_string(i),
                       std::string("01/01/2000|18|") + (movedHere ? AllCategories : category));
}

std::string categoryRecords(bool moved) {
    std::string content;
    for (int i = 0; i < CategoryReminders; ++i) {
        content += categoryRecord(i, moved);
    }
    return content;
}

void prepareCategoryFiles(const std::string& folder) {
    writeWholeFile(folder + ReminderFileName, categoryRecords(false));
    writeWholeFile(folder + settings::FileName, CategorySettings);
}

void deleteCategory(const std::string& folder) {
    ReminderFile file;
    ReminderTable table;
    SettingsFile settings(folder + settings::FileName);
    loadReminders(file, folder, AllCategories, table, {});
    moveCategoryToAll(table, file, DeletedCategory,
                      [&] { removeCategoryKey(settings, DeletedCategoryKey); });
}

// The one state between: every reminder moved, the category still listed (its key goes once the
// records are in place). Deleting it again finishes the deletion.
bool movedStillListed(const Files& files, const Files& oldFiles, const Files& newFiles) {
    return files == Files{{ReminderFileName, newFiles.at(ReminderFileName)},
                          {settings::FileName, oldFiles.at(settings::FileName)}};
}

// The legacy conversion: a text file of line pairs, as releases before the record layout wrote
// it, and settings that do not yet tell of a newer release.
constexpr int LegacyReminders = 4'000;

std::string legacyName(int i) {
    return std::string("Reminder ") + std::to_string(i);
}

// Every other date line is a bare date, the others a whole DateInfo.
std::string legacyDateLine(int i) {
    const std::string date = std::string("01/0") + std::to_string(1 + i % 9) + "/2000";
    return i % 2 == 0 ? date : date + "|05|Cat" + std::to_string(i % 7);
}

std::string legacyText() {
    std::string text;
    for (int i = 0; i < LegacyReminders; ++i) {
        text += legacyName(i) + "\r\n" + legacyDateLine(i) + "\r\n";
    }
    return text;
}

// Every pair as its record, laid out by hand: a bare date gets the default colour and "All".
std::string convertedRecords() {
    std::string records;
    for (int i = 0; i < LegacyReminders; ++i) {
        const std::string dateLine = legacyDateLine(i);
        records += recordBytes(legacyName(i), i % 2 == 0 ? dateLine + "|18|All" : dateLine);
    }
    return records;
}

const std::string LegacySettings = "[Preferences]\r\nSubVersion=1\r\nWindowWidth=263\r\n";
// The copy of the text that the conversion keeps beside the records.
const std::string KeptCopyName = std::string(ReminderFileName) + ".txt";

void prepareLegacyFiles(const std::string& folder) {
    std::filesystem::remove(folder + KeptCopyName);
    writeWholeFile(folder + ReminderFileName, legacyText());
    writeWholeFile(folder + settings::FileName, LegacySettings);
}

// The copy is written first: the text may already have its copy beside it, always a whole one.
bool textWithItsCopy(const Files& files, const Files& oldFiles, const Files&) {
    Files withoutCopy = files;
    const auto copy = withoutCopy.extract(KeptCopyName);
    return !copy.empty() && copy.mapped() == oldFiles.at(ReminderFileName) &&
           withoutCopy == oldFiles;
}

// A start whose disk fills up at a random point of the conversion, in the copy or in the records,
// and the next start, with room again, that converts.
void convertOnAFullDiskThenWithRoom(const std::string& folder) {
    const std::size_t text = legacyText().size();
    std::mt19937 random(static_cast<unsigned>(::getpid()));
    std::uniform_int_distribution<std::size_t> room(0, text + text);
    {
        const DiskRoom disk(room(random));
        if (convertLegacyFileIfDue(SettingsFile(folder + settings::FileName), folder).outcome !=
            LegacyOutcome::NotFinished) {
            throw std::logic_error("the conversion fitted on a full disk");
        }
    }
    convertLegacyFileIfDue(SettingsFile(folder + settings::FileName), folder);
}

// The contact import: many new dates after a long list, added in one replace.
constexpr int ImportedContacts = 1'000;

ContactCards importedCards() {
    ContactCards cards;
    for (int i = 0; i < ImportedContacts; ++i) {
        cards.dates.push_back({"Contact " + std::to_string(i),
                               {1950 + i % 50, 1 + i % 12, 1 + i % 28},
                               i % 3 == 0 ? AnniversaryLabel : ""});
    }
    return cards;
}

std::string importedRecords() {
    std::string records = Reminders;
    for (const ContactDate& date : importedCards().dates) {
        records +=
            recordBytes(contactReminderName(date),
                        dateToStr({*date.day.year, date.day.month, date.day.day}) + "|18|Personal");
    }
    return records;
}

const Rewrite Rewrites[] = {
    {"SettingsWrite", prepareFiles,
     [](const std::string& folder) {
         SettingsFile(folder + settings::FileName)
             .WriteInteger(settings::Preferences, settings::WindowWidth, 300);
     }},
    {"Deletion", prepareFiles,
     [](const std::string& folder) {
         ReminderFile file;
         file.open(folder + ReminderFileName);
         deleteReminderRecord(file, folder, 2'000);
     }},
    {"CategoryDeletion", prepareCategoryFiles, deleteCategory,
     [] {
         return Files{{ReminderFileName, categoryRecords(true)},
                      {settings::FileName, CategorySettingsAfter}};
     },
     movedStillListed},
    {"LegacyConversion", prepareLegacyFiles,
     [](const std::string& folder) {
         convertLegacyFileIfDue(SettingsFile(folder + settings::FileName), folder);
     },
     [] {
         return Files{{ReminderFileName, convertedRecords()},
                      {settings::FileName, LegacySettings},
                      {KeptCopyName, legacyText()}};
     },
     textWithItsCopy},
    {"LegacyConversionOnAFullDisk", prepareLegacyFiles, convertOnAFullDiskThenWithRoom,
     [] {
         return Files{{ReminderFileName, convertedRecords()},
                      {settings::FileName, LegacySettings},
                      {KeptCopyName, legacyText()}};
     },
     textWithItsCopy},
    {"ContactImport", prepareFiles,
     [](const std::string& folder) { importContactDates(folder, importedCards()); },
     [] {
         return Files{{ReminderFileName, importedRecords()}, {settings::FileName, Settings}};
     }},
};

void PrintTo(const Rewrite& rewrite, std::ostream* out) {
    *out << rewrite.name;
}

Files filesOf(const std::string& folder) {
    Files files;
    for (const std::string& name : filesIn(folder)) {
        files[name] = readWholeFile(folder + name);
    }
    return files;
}

// What the next start does before anything else.
void startUpCleanUp(const std::string& folder) {
    removeStaleProfileScratchFiles(folder + settings::FileName);
    removeStaleReminderScratchFiles(folder);
}

// Writes a few kilobytes at a time with a pause, so that the kills can land anywhere in a write.
ssize_t slowWrite(int fd, const void* data, size_t size) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    return ::write(fd, data, std::min<size_t>(size, 4096));
}

pid_t startRewrite(const Rewrite& rewrite, const std::string& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 0;
        try {
            fileSystemCalls().write = slowWrite;
            rewrite.run(folder);
        } catch (...) {
            status = 1;
        }
        ::_exit(status);
    }
    return child;
}

// The time of an undisturbed rewrite from the files of before it; nothing when it failed.
std::optional<std::chrono::microseconds> undisturbedRewrite(const Rewrite& rewrite,
                                                            const std::string& folder) {
    rewrite.prepare(folder);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = startRewrite(rewrite, folder);
    int status = 0;
    if (child <= 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

int killsPerRewrite() {
    const char* configured = std::getenv("TERVALO_KILLS");
    if (configured == nullptr) {
        return ShortRoundKillsPerRewrite;
    }
    const int rewrites = static_cast<int>(std::size(Rewrites));
    return std::max(1, (std::atoi(configured) + rewrites - 1) / rewrites);
}

class RewriteKillTest : public testing::TestWithParam<Rewrite> {
protected:
    TempDir m_dir;
    std::string m_folder = m_dir.path();
};

TEST_P(RewriteKillTest, EveryKillLeavesTheOldFilesOrTheNewOnes) {
    const Rewrite& rewrite = GetParam();
    rewrite.prepare(m_folder);
    const Files oldFiles = filesOf(m_folder);

    // Undisturbed rewrites give the new files and the time over which to spread the kills.
    std::vector<long> times;
    for (int run = 0; run < TimedRewrites; ++run) {
        const auto time = undisturbedRewrite(rewrite, m_folder);
        ASSERT_TRUE(time.has_value());
        times.push_back(time->count());
    }
    std::nth_element(times.begin(), times.begin() + TimedRewrites / 2, times.end());
    const long window = times[TimedRewrites / 2];
    const Files newFiles = filesOf(m_folder);
    ASSERT_NE(newFiles, oldFiles);
    if (rewrite.expectedNewFiles) {
        ASSERT_TRUE(newFiles == rewrite.expectedNewFiles());
    }

    const unsigned seed = std::random_device{}();
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> killDelay(0, static_cast<long>(window * KillWindowFactor));
    int oldSeen = 0;
    int newSeen = 0;
    int betweenSeen = 0;
    int scratchRemoved = 0;
    const int kills = killsPerRewrite();
    for (int kill = 0; kill < kills; ++kill) {
        rewrite.prepare(m_folder);
        const pid_t child = startRewrite(rewrite, m_folder);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(killDelay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::size_t entriesBeforeCleanUp = filesIn(m_folder).size();
        startUpCleanUp(m_folder);
        const Files files = filesOf(m_folder);
        scratchRemoved += files.size() < entriesBeforeCleanUp ? 1 : 0;
        if (files == oldFiles) {
            ++oldSeen;
        } else if (files == newFiles) {
            ++newSeen;
        } else if (rewrite.isBetween && rewrite.isBetween(files, oldFiles, newFiles)) {
            ++betweenSeen;
        } else {
            std::string names;
            for (const auto& [name, content] : files) {
                names += " " + name + " (" + std::to_string(content.size()) + " bytes)";
            }
            ADD_FAILURE() << "kill " << kill << " (seed " << seed
                          << "): not the old files, the new ones or a state between that the "
                             "rewrite allows:"
                          << names;
        }
    }
    RecordProperty("kills", kills);
    RecordProperty("oldSeen", oldSeen);
    RecordProperty("newSeen", newSeen);
    RecordProperty("betweenSeen", betweenSeen);
    RecordProperty("scratchRemoved", scratchRemoved);
    std::printf(
        "%s: %d kills, %d left the old files, %d the new ones, %d a state between; %d left a "
        "scratch file that the clean-up removed\n",
        rewrite.name, kills, oldSeen, newSeen, betweenSeen, scratchRemoved);
    // Kills before the end and after it show that they were spread over the rewrite. Before the
    // end of the conversion nearly all land in its state between, its copy of the text written
    // before its records; a category deletion's state between lasts only as long as the settings
    // write.
    EXPECT_GT(oldSeen + betweenSeen, 0) << "seed " << seed;
    EXPECT_GT(newSeen, 0) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(EachRewrite, RewriteKillTest, testing::ValuesIn(Rewrites),
                         [](const testing::TestParamInfo<Rewrite>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
