// The built program as a process of its own: check-and-exit runs, the single-instance lock, the
// "-cx" switch, the shut-down on SIGTERM and the clean-up of interrupted writes. Every test runs a
// copy of the program in a folder of its own, so the data files live there, and gives it a private
// lock folder. Nobody can answer a message box here, so every folder holds a reminder file and no
// reminder falls on today.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/SingleInstanceLock.h"
#include "store/RecordBytes.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Generous enough for a sanitizer build on a busy machine; a run that needs longer hangs.
constexpr auto ExitDeadline = 20s;
constexpr auto SecondInstanceDeadline = 5s;
// How long a run must stay up to count as a normal one: a check-and-exit run closes within
// milliseconds of entering its message loop.
constexpr auto NormalRunSettleTime = 1500ms;
constexpr auto PollInterval = 20ms;

const std::vector<std::string> PassedThroughVariables = {
    "HOME", "PATH", "TZ", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"};

bool waitUntil(const std::function<bool()>& condition, SteadyClock::duration timeout) {
    const auto deadline = SteadyClock::now() + timeout;
    while (!condition()) {
        if (SteadyClock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

std::string describeWaitStatus(int status) {
    if (WIFEXITED(status)) {
        return "exit code " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return "killed by signal " + std::to_string(WTERMSIG(status));
    }
    return "wait status " + std::to_string(status);
}

// Date texts whose day equals their month, so they read the same day-first and month-first, and
// none of which is today.
std::vector<std::string> datesNotToday(std::size_t count) {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    std::vector<std::string> dates;
    for (int day = 1; day <= 12 && dates.size() < count; ++day) {
        if (day == today.tm_mday && day == today.tm_mon + 1) {
            continue;
        }
        char text[32];
        std::snprintf(text, sizeof text, "%02d/%02d/1970", day, day);
        dates.emplace_back(text);
    }
    return dates;
}

// One start of the program. A process still running when the object goes is killed and reaped,
// so a failed test leaves nothing behind.
class ProgramRun {
public:
    ProgramRun(const std::string& program, const std::vector<std::string>& arguments,
               std::vector<std::string> environment, const std::string& outputPath) {
        std::vector<std::string> argumentTexts{program};
        argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv = pointersTo(argumentTexts);
        std::vector<char*> envp = pointersTo(environment);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int error =
            posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            throw std::runtime_error("posix_spawn failed: " + std::to_string(error));
        }
    }

    ~ProgramRun() {
        if (isRunning()) {
            ::kill(m_pid, SIGKILL);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }

    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool isRunning() {
        int status = 0;
        if (!m_status && ::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_status = status;
        }
        return !m_status;
    }

    // How the process ended, or "still running" when it did not end within timeout.
    std::string waitForExit(SteadyClock::duration timeout) {
        waitUntil([this] { return !isRunning(); }, timeout);
        return m_status ? describeWaitStatus(*m_status) : "still running";
    }

    void terminate() const { ::kill(m_pid, SIGTERM); }

    // Whether the process has its own SIGTERM handler in place, which the program installs just
    // before it enters its message loop.
    bool catchesTermination() const {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("SigCgt:", 0) == 0) {
                const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
                return (caught >> (SIGTERM - 1)) & 1U;
            }
        }
        return false;
    }

private:
    static std::vector<char*> pointersTo(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts) {
            pointers.push_back(text.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t m_pid = -1;
    std::optional<int> m_status;
};

class ProgramProcessTest : public ::testing::Test {
protected:
    ProgramProcessTest() { std::filesystem::copy_file(TERVALO_BINARY, m_program); }

    void writeReminders(std::size_t count) {
        std::string bytes;
        int number = 0;
        for (const std::string& date : datesNotToday(count)) {
            bytes += recordBytes("Friend " + std::to_string(++number), date + "|09|Personal");
        }
        writeWholeFile(m_folder.file("Tervalo.DAT"), bytes);
    }

    void writeSettings(const std::vector<std::string>& preferences) {
        std::string text = "[Preferences]\r\n";
        for (const std::string& line : preferences) {
            text += line + "\r\n";
        }
        writeWholeFile(settingsPath(), text);
    }

    std::unique_ptr<ProgramRun> start(const std::vector<std::string>& arguments = {},
                                      const std::string& locale = "en_GB.UTF-8") {
        return std::make_unique<ProgramRun>(m_program, arguments, programEnvironment(locale),
                                            m_lockFolder.file("output.txt"));
    }

    // Waits until run is up and ready for SIGTERM; false when it ended or took too long.
    static bool waitUntilReady(ProgramRun& run) {
        waitUntil([&run] { return !run.isRunning() || run.catchesTermination(); }, ExitDeadline);
        return run.isRunning() && run.catchesTermination();
    }

    // A try to take the program's lock ourselves; it must fail while an instance holds it.
    bool lockIsHeldElsewhere() const {
        const int fd = ::open(m_lockFolder.file("Tervalo.lock").c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }

    // The value stored for key, or "(not stored)".
    std::string storedSetting(const std::string& key) const {
        std::istringstream lines(readWholeFile(settingsPath()));
        std::string line;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (line.rfind(key + "=", 0) == 0) {
                return line.substr(key.size() + 1);
            }
        }
        return "(not stored)";
    }

    std::string settingsPath() const { return m_folder.file("Tervalo.INI"); }
    std::string lockFolder() const {
        return m_lockFolder.path().substr(0, m_lockFolder.path().size() - 1);
    }
    std::string programFolder() const { return m_folder.path(); }
    std::string remindersPath() const { return m_folder.file("Tervalo.DAT"); }
    // What the runs wrote to their standard output and error, for failure messages.
    std::string output() const {
        return "program output:\n" + readWholeFile(m_lockFolder.file("output.txt"));
    }

private:
    std::vector<std::string> programEnvironment(const std::string& locale) const {
        std::vector<std::string> environment = {
            "QT_QPA_PLATFORM=offscreen", "LC_ALL=" + locale,
            std::string(LockFolderOverride) + "=" + lockFolder()};
        for (const std::string& name : PassedThroughVariables) {
            if (const char* value = std::getenv(name.c_str())) {
                environment.push_back(name + "=" + value);
            }
        }
        return environment;
    }

    TempDir m_folder;
    // A fresh private folder (mkdtemp makes it 0700), so the lock is this test's alone.
    TempDir m_lockFolder;
    const std::string m_program = m_folder.file("tervalo");
};

// A check-and-exit run with the first arguments given; none of them is the exact "-cx" switch.
class CheckAndExitRunTest : public ProgramProcessTest,
                            public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(CheckAndExitRunTest, EndsByItselfAndKeepsItsFiles) {
    writeReminders(2);
    writeSettings(
        {"CheckAndExit=1", "WindowPosition=1", "WindowPositLeft=40", "WindowPositTop=60"});
    const std::string reminders = readWholeFile(remindersPath());

    auto run = start(GetParam());
    ASSERT_EQ(run->waitForExit(ExitDeadline), "exit code 0") << output();

    EXPECT_EQ(storedSetting("CheckAndExit"), "1");
    EXPECT_EQ(readWholeFile(remindersPath()), reminders);
    // The window is moved out of sight before it closes; a stored out-of-sight position would
    // bring the next normal start up off the screen.
    EXPECT_EQ(storedSetting("WindowPositLeft"), "40");
    EXPECT_EQ(storedSetting("WindowPositTop"), "60");
}

INSTANTIATE_TEST_SUITE_P(Arguments, CheckAndExitRunTest,
                         ::testing::Values(std::vector<std::string>{},
                                           std::vector<std::string>{"-CX"},
                                           std::vector<std::string>{"-cxx"},
                                           std::vector<std::string>{"-c"},
                                           std::vector<std::string>{"other", "-cx"}));

TEST_F(ProgramProcessTest, SecondInstanceEndsAtOnceAndTheFirstRunsOn) {
    writeReminders(2);
    writeSettings({"WindowPosition=1"});
    auto first = start();
    ASSERT_TRUE(waitUntilReady(*first)) << output();
    ASSERT_TRUE(lockIsHeldElsewhere());

    // Given "-cx", a second instance that ran its start-up would store the switch.
    auto second = start({"-cx"});
    EXPECT_EQ(second->waitForExit(SecondInstanceDeadline), "exit code 0") << output();
    EXPECT_EQ(storedSetting("CheckAndExit"), "(not stored)");
    EXPECT_TRUE(first->isRunning());
    EXPECT_TRUE(lockIsHeldElsewhere());

    first->terminate();
    ASSERT_EQ(first->waitForExit(ExitDeadline), "exit code 0") << output();
    // Nothing was stored before, so the window kept its design position and shut-down stored it.
    EXPECT_EQ(storedSetting("WindowPositLeft"), "318");
    EXPECT_EQ(storedSetting("WindowPositTop"), "122");
    EXPECT_FALSE(lockIsHeldElsewhere());
}

TEST_F(ProgramProcessTest, DatesKeepTheFormatOfTheFirstRunUnderAnotherLocale) {
    // A date that reads month-first only (its day is above 12) and is not today.
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    const std::string date = today.tm_mon + 1 == 11 ? "10/28/1999" : "11/28/1999";
    writeWholeFile(remindersPath(), recordBytes("Thanksgiving", date + "|09|All"));
    writeSettings({"CheckAndExit=1"});

    auto first = start({}, "en_US.UTF-8");
    ASSERT_EQ(first->waitForExit(ExitDeadline), "exit code 0") << output();
    EXPECT_EQ(storedSetting("DateFormat"), "MM/dd/yyyy");
    // The file was in records already; the release that ran is noted all the same.
    EXPECT_EQ(storedSetting("SubVersion"), "3");
    // Day first with another separator: the stored format still reads the date, so the load
    // succeeds and the run ends by itself instead of waiting on an error box.
    auto second = start({}, "de_DE.UTF-8");
    ASSERT_EQ(second->waitForExit(ExitDeadline), "exit code 0") << output();
    EXPECT_EQ(storedSetting("DateFormat"), "MM/dd/yyyy");
}

TEST_F(ProgramProcessTest, CxSwitchMakesACheckAndExitSetupRunNormally) {
    writeReminders(2);
    writeSettings({"CheckAndExit=1"});
    auto run = start({"-cx"});
    ASSERT_TRUE(waitUntilReady(*run)) << output();
    EXPECT_TRUE(waitUntil([this] { return storedSetting("CheckAndExit") == "0"; }, ExitDeadline))
        << output();

    std::this_thread::sleep_for(NormalRunSettleTime);
    ASSERT_TRUE(run->isRunning()) << output();
    EXPECT_TRUE(lockIsHeldElsewhere());

    run->terminate();
    ASSERT_EQ(run->waitForExit(ExitDeadline), "exit code 0") << output();
    EXPECT_EQ(storedSetting("CheckAndExit"), "0");
}

TEST_F(ProgramProcessTest, StartRemovesTheScratchFilesOfInterruptedWrites) {
    writeReminders(2);
    writeSettings({"CheckAndExit=1"});
    const std::vector<std::string> stale = {"Tervalo.INI.new~a1B2c3", "Tervalo.BAK~Zz09Aa"};
    for (const std::string& name : stale) {
        writeWholeFile(programFolder() + name, "half written");
    }
    writeWholeFile(programFolder() + "Tervalo.BAK", "not ours to remove");

    auto run = start();
    ASSERT_EQ(run->waitForExit(ExitDeadline), "exit code 0") << output();
    for (const std::string& name : stale) {
        EXPECT_FALSE(fileExists(programFolder() + name)) << name;
    }
    EXPECT_TRUE(fileExists(programFolder() + "Tervalo.BAK"));
}

// The shut-down of a check-and-exit run cannot store the window's place: it reports that in a
// box nobody answers here, and a SIGTERM still ends the program.
TEST_F(ProgramProcessTest, AFailedSettingsWriteAtShutDownDoesNotKeepTheProgramAlive) {
    writeReminders(2);
    writeSettings(
        {"CheckAndExit=1", "WindowPosition=1", "WindowPositLeft=$28", "WindowPositTop=60"});
    ::chmod(settingsPath().c_str(), 0444);
    const std::string settings = readWholeFile(settingsPath());

    auto run = start();
    ASSERT_TRUE(waitUntilReady(*run)) << output();
    run->terminate();
    ASSERT_EQ(run->waitForExit(ExitDeadline), "exit code 0") << output();
    EXPECT_EQ(readWholeFile(settingsPath()), settings);
    EXPECT_FALSE(lockIsHeldElsewhere());
}

TEST_F(ProgramProcessTest, ALockThatCannotBeTakenIsReportedWithItsPathAndReason) {
    writeReminders(2);
    writeSettings({"CheckAndExit=1"});
    TempDir elsewhere;
    std::filesystem::create_symlink(elsewhere.file("planted"), lockFolder() + "/Tervalo.lock");

    auto run = start();
    std::string expected = "\"";
    expected += lockFolder();
    expected += "/Tervalo.lock\": Too many levels of symbolic links";
    EXPECT_TRUE(
        waitUntil([&] { return output().find(expected) != std::string::npos; }, ExitDeadline))
        << output();
    // The box waits for an answer; the program neither ran its start-up nor took any lock.
    EXPECT_TRUE(run->isRunning());
    EXPECT_FALSE(fileExists(elsewhere.file("planted")));
    EXPECT_EQ(storedSetting("CheckAndExit"), "1");
}

// A sound file that is a named pipe would keep the alert waiting for a writer for ever: the
// alert shows its box without it, and a signal still ends the program normally.
TEST_F(ProgramProcessTest, ASoundFileThatIsAPipeDoesNotHangTheAlert) {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    char date[16];
    std::strftime(date, sizeof date, "%d/%m/1970", &today);
    writeWholeFile(remindersPath(), recordBytes("Today", std::string(date) + "|09|All"));
    const std::string pipe = programFolder() + "alarm.wav";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    writeSettings({"WavFile=" + pipe});

    auto run = start();
    ASSERT_TRUE(waitUntilReady(*run)) << output();
    // Time for the start-up to reach the alert.
    std::this_thread::sleep_for(NormalRunSettleTime);
    run->terminate();
    EXPECT_EQ(run->waitForExit(ExitDeadline), "exit code 0") << output();
}

// Another user's link at a data file: neither the window program nor a terminal command reads or
// writes through it, and both say why. The link leads to a reminder file whose one date is near.
class ForeignDataLinkTest : public ProgramProcessTest,
                            public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "needs root to give the link to another user";
        }
        writeWholeFile(m_notes.file("notes"), notes());
        std::filesystem::create_symlink(m_notes.file("notes"), link());
        ASSERT_EQ(::lchown(link().c_str(), 65534, -1), 0);
    }

    std::string link() const { return programFolder() + GetParam(); }
    static std::string notes() { return recordBytes("private notes", "02/01/1990|09|All"); }
    std::string refusal() const {
        return "Cannot follow \"" + link() + "\": it is a link that is not yours";
    }

    TempDir m_notes;
};

TEST_P(ForeignDataLinkTest, TheWindowProgramSaysWhyAndTouchesNothing) {
    auto run = start();
    EXPECT_TRUE(
        waitUntil([&] { return output().find(refusal()) != std::string::npos; }, ExitDeadline))
        << output();
    EXPECT_EQ(readWholeFile(m_notes.file("notes")), notes());
    EXPECT_TRUE(std::filesystem::is_symlink(link()));
}

// With a pinned date format "--upcoming" could answer without the window program; it refuses
// the link all the same.
TEST_P(ForeignDataLinkTest, ATerminalCommandFailsWithTheReason) {
    if (link() != settingsPath()) {
        writeSettings({"DateFormat=dd/MM/yyyy"});
    }
    auto run = start({"--today=2026-01-01", "--upcoming=30"});
    EXPECT_EQ(run->waitForExit(ExitDeadline), "exit code 2") << output();
    EXPECT_NE(output().find("tervalo: " + refusal()), std::string::npos) << output();
    EXPECT_EQ(output().find("private notes"), std::string::npos) << output();
}

INSTANTIATE_TEST_SUITE_P(DataFiles, ForeignDataLinkTest,
                         ::testing::Values("Tervalo.DAT", "Tervalo.INI"));

}  // namespace
