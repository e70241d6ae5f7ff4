// kill -9 at random moments during every rewrite of the program's files. After each kill and the
// clean-up that the next start does, the folder must hold exactly the files of before the
// rewrite or exactly those of after it: every file whole, no reminder lost, no scratch file
// left. TERVALO_KILLS sets the number of kills, spread over the rewrites (scripts/kill-test.sh
// runs a thousand); without it each rewrite gets a short round.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileSystemCalls.h"
#include "platform/PrivateProfile.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"
#include "store/RecordBytes.h"
#include "store/ReminderLoader.h"
#include "support/TempDir.h"

namespace {

// Enough for both outcomes to show in every short round.
constexpr int ShortRoundKillsPerRewrite = 40;
// Kills fall uniformly over this multiple of an undisturbed rewrite's time, so a few land after
// its end and show that the new files are complete.
constexpr double KillWindowFactor = 1.25;

using Files = std::map<std::string, std::string>;

struct Rewrite {
    const char* name;
    // Writes the files as they are before the rewrite.
    std::function<void(const std::string& folder)> prepare;
    // The rewrite itself, as the program does it.
    std::function<void(const std::string& folder)> run;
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

const Rewrite Rewrites[] = {
    {"SettingsWrite", prepareFiles,
     [](const std::string& folder) {
         SettingsFile(folder + settings::FileName)
             .WriteInteger(settings::Preferences, settings::WindowWidth, 300);
     }},
    {"Deletion", prepareFiles,
     [](const std::string& folder) {
         ReminderFile file;
         deleteReminderRecord(file, folder, 2'000);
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

    // An undisturbed rewrite gives the new files and the time over which to spread the kills.
    const auto start = std::chrono::steady_clock::now();
    const pid_t timed = startRewrite(rewrite, m_folder);
    ASSERT_GT(timed, 0);
    int status = 0;
    ::waitpid(timed, &status, 0);
    const auto duration = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const Files newFiles = filesOf(m_folder);
    ASSERT_NE(newFiles, oldFiles);

    const unsigned seed = std::random_device{}();
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
    std::uniform_int_distribution<long> killDelay(0, static_cast<long>(window * KillWindowFactor));
    int oldSeen = 0;
    int newSeen = 0;
    const int kills = killsPerRewrite();
    for (int kill = 0; kill < kills; ++kill) {
        rewrite.prepare(m_folder);
        const pid_t child = startRewrite(rewrite, m_folder);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(killDelay(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        startUpCleanUp(m_folder);
        const Files files = filesOf(m_folder);
        if (files == oldFiles) {
            ++oldSeen;
        } else if (files == newFiles) {
            ++newSeen;
        } else {
            std::string names;
            for (const auto& [name, content] : files) {
                names += " " + name + " (" + std::to_string(content.size()) + " bytes)";
            }
            ADD_FAILURE() << "kill " << kill << " (seed " << seed
                          << "): neither the old files nor the new ones:" << names;
        }
    }
    RecordProperty("kills", kills);
    RecordProperty("oldSeen", oldSeen);
    RecordProperty("newSeen", newSeen);
    std::printf("%s: %d kills, %d left the old files, %d the new ones\n", rewrite.name, kills,
                oldSeen, newSeen);
    // Both outcomes show that the kills were spread over the rewrite.
    EXPECT_GT(oldSeen, 0) << "seed " << seed;
    EXPECT_GT(newSeen, 0) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(EachRewrite, RewriteKillTest, testing::ValuesIn(Rewrites),
                         [](const testing::TestParamInfo<Rewrite>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
