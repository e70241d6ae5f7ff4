// The terminal commands of the built program, run as a terminal user runs them: no display, and
// a GUI platform that would end the process at once if anything created a GUI application.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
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
#include "support/InQuotes.h"
#include "support/TempDir.h"

// Runs the built program as a child process and checks its exit status, its output and the files
// it leaves behind. The fixture copies the program into a temporary folder, and the tests put the
// list and the settings beside that copy. Each run gets an environment built from nothing and
// hands over to one helper, which spawns, waits with a deadline and collects the output. The tests
// expect status 0 for success, 1 for nothing found or nothing to do, and 2 for an error. The state
// carried from run to run within a test is what lies in its folders, plus the extra environment
// entries that stop the toolkit from loading.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// The limit for one child process, not for a whole test: a test that runs the program ten times
// may take ten times as long. A child that hangs on a FIFO therefore fails its test instead of
// blocking the suite.
constexpr auto RunDeadline = 30s;

// What one run leaves for the checks. The defaults also describe a program that could not be
// spawned: the status stays -1, which no normal exit gives, since WEXITSTATUS ranges from 0 to
// 255.
struct Finished {
    int status = -1;  // the exit status; -1 when killed or too slow
    std::string out;
    std::string err;
};

// Builds the null-terminated array that posix_spawn takes for arguments and environment. The
// pointers lead into the strings themselves, so the vector must outlive the array and must not be
// changed while it is in use; that is also why it comes in by non-const reference.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    // posix_spawn is given no count and finds the end of the array by this null pointer.
    pointers.push_back(nullptr);
    return pointers;
}

// Runs program to its end (killing it after RunDeadline) with standard output and error kept apart.
// Standard output goes to a scratch file, or is appended to appendOutputTo when it is given.
Finished runToEnd(std::vector<std::string> argv, std::vector<std::string> environment,
                  const TempDir& scratch, const std::string& appendOutputTo = "") {
    // Each run uses the same two file names, so a run's output has to be read before the next run
    // starts; runToEnd does so before it returns.
    const std::string outPath = scratch.file("stdout.txt");
    const std::string errPath = scratch.file("stderr.txt");
    // These actions are carried out in the child before the program starts, so the test's own
    // output stays as it is. Files rather than pipes take the output: a child that prints a lot
    // never waits for the parent to read, and the parent can simply poll for its end.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (appendOutputTo.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    } else {
        // Opened without O_TRUNC, so what the file holds is still there when the program starts,
        // just as after a shell's ">>". The tests that aim this at the program's own files depend
        // on it.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, appendOutputTo.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Both arrays point into the by-value parameters, which live until this function returns, well
    // past the spawn.
    std::vector<char*> args = pointersTo(argv);
    std::vector<char*> envp = pointersTo(environment);
    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno. It takes argv[0] as a path
    // and does not search PATH, so callers pass the full path of the program.
    const int error =
        posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Finished finished;
    // There is no child to wait for. The text goes into err so that a test streaming err into its
    // failure message shows the cause.
    if (error != 0) {
        finished.err = "posix_spawn failed";
        return finished;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + RunDeadline;
    // With WNOHANG, waitpid returns 0 as long as the child is running and its pid once it has
    // ended. Polling every 10 ms leaves room to check the deadline between two looks.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The wait after the kill has already reaped the child and filled status with its end
            // by a signal, so no zombie stays behind and WIFEXITED is false below.
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
    // An end by a signal, be it a crash or the kill above, has no exit status and becomes -1. A
    // test that expects 0, 1 or 2 then fails.
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // When the output was appended to a caller's file, out stays empty and the caller reads that
    // file itself, because it may hold more than this run's output.
    finished.out = appendOutputTo.empty() ? readWholeFile(outPath) : "";
    finished.err = readWholeFile(errPath);
    return finished;
}

// Gives each test its own copy of the program, its own list and settings next to it, and its own
// lock folder. gtest constructs a new fixture for each test, so nothing written by one test is
// seen by the next.
class TerminalCommandsTest : public testing::Test {
protected:
    // The body runs after the members are initialised, so the folder exists and m_program already
    // names the target. A copy is needed because the program looks for Tervalo.DAT and Tervalo.INI
    // beside itself, and because one test patches the program file.
    TerminalCommandsTest() { std::filesystem::copy_file(TERVALO_BINARY, m_program); }

    // Runs the program without a display; platform is QT_QPA_PLATFORM, unset when empty.
    Finished run(const std::vector<std::string>& arguments,
                 const std::string& locale = "en_GB.UTF-8", const std::string& platform = "xcb",
                 const std::string& appendOutputTo = "") const {
        // The first entry is both the path to spawn and the argv[0] the program sees; the test's
        // arguments follow it in the order given.
        std::vector<std::string> argv{m_program};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        // The environment starts empty instead of being copied from the test process, so a DISPLAY
        // or WAYLAND_DISPLAY of the desktop that runs the tests does not reach the program. LC_ALL
        // takes precedence over LANG and the other LC_ variables, so it alone settles the locale.
        std::vector<std::string> environment{
            "LC_ALL=" + locale, std::string(LockFolderOverride) + "=" +
                                    m_lockFolder.path().substr(0, m_lockFolder.path().size() - 1)};
        if (!platform.empty()) {
            environment.push_back("QT_QPA_PLATFORM=" + platform);
        }
        // These are passed on from the test process, among them the sanitizer options, so that a
        // sanitizer build behaves in the child as it is set up outside.
        for (const char* name :
             {"HOME", "PATH", "TZ", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
            // getenv returns null for a variable that is not set; it is then left out, since
            // adding a null pointer to a string is undefined.
            if (const char* value = std::getenv(name)) {
                environment.push_back(std::string(name) + "=" + value);
            }
        }
        // Entries a test has added, such as the library path from breakToolkit, apply to each
        // later run of that test.
        environment.insert(environment.end(), m_environment.begin(), m_environment.end());
        // The lock folder doubles as the scratch folder, which keeps stdout.txt and stderr.txt out
        // of the folder with the program and its data.
        return runToEnd(argv, environment, m_lockFolder, appendOutputTo);
    }

    // Runs the program as "tervalo ARGUMENTS >> file" does.
    Finished runAppendingOutputTo(const std::string& file,
                                  const std::vector<std::string>& arguments) const {
        return run(arguments, "en_GB.UTF-8", "xcb", file);
    }

    // The date format that a first window run stores in the settings file.
    void pinDateFormat(const std::string& format) const {
        // The file gets this one section only. A test that needs categories along with a format
        // writes the settings file itself.
        writeWholeFile(m_folder.file("Tervalo.INI"), "[Preferences]\nDateFormat=" + format + "\n");
    }

    // Makes the toolkit impossible to load: its core library, found first, is an empty file.
    void breakToolkit() {
        // The dynamic loader stops at the first file with the right name, even an empty one, and
        // reports an error instead of looking further. The folder has to come first in the search,
        // which LD_LIBRARY_PATH achieves over the system's default folders.
        writeWholeFile(m_brokenLibraries.file("libQt6Core.so.6"), "");
        m_environment.push_back("LD_LIBRARY_PATH=" + m_brokenLibraries.path());
    }

    // Writes the list as records laid end to end, in the order given. The second text of each pair
    // is the date, a two-digit colour and the category, joined by "|", as in
    // "30/12/1969|09|Personal".
    void writeReminders(const std::vector<std::pair<std::string, std::string>>& reminders) const {
        std::string bytes;
        for (const auto& [name, dateInfo] : reminders) {
            bytes += recordBytes(name, dateInfo);
        }
        writeWholeFile(remindersPath(), bytes);
    }

    // A test may ask for this path before the file exists; some put a FIFO or a link there, or
    // check that no file was created.
    std::string remindersPath() const { return m_folder.file("Tervalo.DAT"); }
    const std::string& programPath() const { return m_program; }

    // Declared before m_program, which is built from it: members are initialised in the order of
    // their declaration, so moving this below m_program would use a folder not yet constructed.
    TempDir m_folder;
    TempDir m_lockFolder;

private:
    TempDir m_brokenLibraries;
    std::vector<std::string> m_environment;
    const std::string m_program = m_folder.file("tervalo");
};

// Chosen around 30 December 2026: one reminder falls on that day, one two days later across the
// turn of the year, one on 29 February, and one on the day before, whose next date is almost a
// year away. The dates are written day first, to suit the en_GB locale that run uses by default.
const std::vector<std::pair<std::string, std::string>> SomeReminders{
    {"New Year", "01/01/2000|18|All"},
    {"Anna Smith", "30/12/1969|09|Personal"},
    {"Leap", "29/02/2000|18|Family"},
    {"Yesterday", "29/12/1980|18|Personal"},
};

// The printed columns are the next date, the days until it, the name, the years since the stored
// date and the category, split by tabs. For Anna Smith, 1969 to 2026 gives 57. Without a number
// "--upcoming" looks 7 days ahead.
TEST_F(TerminalCommandsTest, UpcomingPrintsTheComingDatesSoonestFirst) {
    writeReminders(SomeReminders);
    const Finished week = run({"--today=2026-12-30", "--upcoming"});
    EXPECT_EQ(week.status, 0) << week.err;
    EXPECT_EQ(week.out,
              "2026-12-30\t0\tAnna Smith\t57\tPersonal\n2027-01-01\t2\tNew Year\t27\tAll\n");
    EXPECT_EQ(week.err, "");

    // Zero days means today only. The options come in the other order here, so "--today" has to
    // count for a command that stands before it.
    const Finished today = run({"--upcoming=0", "--today=2026-12-30"});
    EXPECT_EQ(today.status, 0);
    EXPECT_EQ(today.out, "2026-12-30\t0\tAnna Smith\t57\tPersonal\n");

    // 2027 is no leap year, so 29 February is shown on the 28th, 60 days ahead. Anna Smith's date
    // comes round again on 2027-12-30, day 365 and inside the range, yet she is listed once: a
    // reminder appears with its next date only.
    const Finished year = run({"--today=2026-12-30", "--upcoming=366"});
    EXPECT_EQ(year.status, 0);
    EXPECT_EQ(year.out,
              "2026-12-30\t0\tAnna Smith\t57\tPersonal\n2027-01-01\t2\tNew Year\t27\tAll\n"
              "2027-02-28\t60\tLeap\t27\tFamily\n2027-12-29\t364\tYesterday\t47\tPersonal\n");
}

// Status 1 lets a script tell "nothing coming up" from an error, which is 2. A missing list counts
// as an empty one.
TEST_F(TerminalCommandsTest, UpcomingWithNothingToShowEndsWithStatusOne) {
    const Finished noFile = run({"--today=2026-12-30", "--upcoming"});
    EXPECT_EQ(noFile.status, 1) << noFile.err;
    EXPECT_EQ(noFile.out, "");
    EXPECT_FALSE(fileExists(remindersPath())) << "a look-up created the reminder file";

    writeReminders(SomeReminders);
    // None of the four reminders falls on 31 December, so this time the list is there and the
    // range is what leaves nothing to print.
    const Finished none = run({"--today=2026-12-31", "--upcoming=0"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
}

// "01/02/1990" is a valid date in both orders, so only the result shows which was used: 1
// February, 31 days after New Year's Day, for en_GB, and 2 January, one day after it, for en_US.
TEST_F(TerminalCommandsTest, DatesAreReadInTheLocalesOrderAsTheWindowReadsThem) {
    writeReminders({{"Month first", "01/02/1990|18|All"}});
    EXPECT_EQ(run({"--today=2026-01-01", "--upcoming=366"}).out,
              "2026-02-01\t31\tMonth first\t36\tAll\n");
    EXPECT_EQ(run({"--today=2026-01-01", "--upcoming=366"}, "en_US.UTF-8").out,
              "2026-01-02\t1\tMonth first\t36\tAll\n");
}

TEST_F(TerminalCommandsTest, ErrorsEndWithStatusTwoAndAMessage) {
    writeReminders(SomeReminders);
    // A FIFO that nobody writes, and a device without end: neither may hold the import.
    const std::string fifo = m_folder.file("contacts.vcf");
    // Opening a FIFO to read normally blocks until someone opens it to write. A program that tried
    // would run into RunDeadline and come back with -1 instead of the 2 expected below.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The cases cover the edges of the range (367 is one past the limit, -1 one below it), an
    // empty value, which does not fall back to 7 days, a day that does not exist, "--today" and
    // "--overwrite" without the command they belong to, two commands at once, files that cannot be
    // read or written, and a misspelt option.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--upcoming=367"},
                                               {"--upcoming=-1"},
                                               {"--upcoming=seven"},
                                               {"--upcoming="},
                                               {"--today=2026-02-30", "--upcoming"},
                                               {"--today=2026-12-30"},
                                               {"--upcoming", "--export-ical=x.ics"},
                                               {"--import-vcard"},
                                               {"--import-vcard=" + m_folder.file("no.vcf")},
                                               {"--import-vcard=" + fifo},
                                               {"--import-vcard=/dev/zero"},
                                               {"--overwrite"},
                                               {"--overwrite", "--upcoming"},
                                               {"--export-ical=" + m_folder.file("no/x.ics")},
                                               {"--upcomming"}}) {
        const Finished finished = run(arguments);
        EXPECT_EQ(finished.status, 2) << arguments.front();
        // Nothing may reach standard output on an error, so a pipe behind the program never gets
        // half a result; the message goes to standard error.
        EXPECT_EQ(finished.out, "") << arguments.front();
        EXPECT_NE(finished.err, "") << arguments.front();
    }
    // A stored date that cannot be read stops the listing with an error that quotes the date,
    // instead of passing over the reminder without a word.
    writeReminders({{"Broken", "31/02/1970|18|All"}});
    const Finished broken = run({"--upcoming"});
    EXPECT_EQ(broken.status, 2);
    EXPECT_EQ(broken.err, "tervalo: '31/02/1970' is not a valid date\n");
}

// With the date format pinned by an earlier run, "--upcoming" needs nothing of the toolkit: it
// answers although the toolkit cannot load, and reads the dates in the pinned format, not in the
// locale's (day first here).
TEST_F(TerminalCommandsTest, UpcomingWithAPinnedFormatRunsWithoutTheToolkit) {
    // Read day first, as the en_GB locale would have it, this is 1 February; in the pinned
    // month-first format it is 2 January. The expected 2026-01-02 therefore shows that the
    // settings file decided.
    writeReminders({{"Month first", "01/02/1990|18|All"}});
    pinDateFormat("MM/dd/yyyy");
    breakToolkit();
    const Finished found = run({"--today=2026-01-01", "--upcoming=366"});
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.out, "2026-01-02\t1\tMonth first\t36\tAll\n");
    EXPECT_EQ(found.err, "");
    // The reminder's next date from 3 January 2026 lies in 2027, so nothing falls on the day
    // itself. The empty error output shows that an empty result does not bring in the toolkit
    // either.
    const Finished none = run({"--upcoming=0", "--today=2026-01-03"});
    EXPECT_EQ(none.status, 1) << none.err;
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "");

    // Every other command needs the window program, which the broken toolkit stops from loading.
    const Finished help = run({"--help"});
    // The status is the same 2 as for the program's other errors, and the loader's message, which
    // names the library it could not load, gets through to the user.
    EXPECT_EQ(help.status, 2);
    EXPECT_EQ(help.out, "");
    EXPECT_NE(help.err.find("libQt6Core.so.6"), std::string::npos) << help.err;
}

// An error of "--upcoming" is reported by the whole program, also with a pinned format: once, in
// the locale's language, with the status of an error.
TEST_F(TerminalCommandsTest, UpcomingErrorsWithAPinnedFormatAreReportedOnceInTheLocalesLanguage) {
    // The toolkit is left intact here, unlike in the test before, because the translated message
    // needs the whole program.
    pinDateFormat("dd/MM/yyyy");
    writeReminders({{"Broken", "31/02/1970|18|All"}});
    const Finished broken = run({"--upcoming"}, "de_DE.UTF-8");
    EXPECT_EQ(broken.status, 2);
    EXPECT_EQ(broken.out, "");
    // The comparison takes in the entire error output, so a second copy of the message, or an
    // English one before the German one, would fail it.
    EXPECT_EQ(broken.err, "tervalo: '31/02/1970' ist kein gültiges Datum\n");
    const Finished tooFar = run({"--upcoming=367"}, "de_DE.UTF-8");
    EXPECT_EQ(tooFar.status, 2);
    EXPECT_EQ(tooFar.out, "");
    EXPECT_EQ(tooFar.err,
              "tervalo: --upcoming erwartet eine Anzahl Tage von 0 bis 366, nicht '367'\n"
              "Hilfe mit 'tervalo --help'.\n");
}

// No date past 9999-12-31 is printed: a look-ahead that would reach past it is refused.
TEST_F(TerminalCommandsTest, TheLookAheadEndsOnTheLastDayOf9999) {
    // 24 December plus 7 days is exactly 31 December 9999, so this is the last day on which the
    // default look-ahead is accepted. The ages follow the usual sum: 9999 - 1980 = 8019.
    writeReminders(SomeReminders);
    const Finished lastWeek = run({"--today=9999-12-24", "--upcoming"});
    EXPECT_EQ(lastWeek.status, 0) << lastWeek.err;
    EXPECT_EQ(lastWeek.out,
              "9999-12-29\t5\tYesterday\t8019\tPersonal\n"
              "9999-12-30\t6\tAnna Smith\t8030\tPersonal\n");
    // On the last day itself a look-ahead of 0 is accepted; status 1 only says that no reminder
    // falls on it.
    EXPECT_EQ(run({"--today=9999-12-31", "--upcoming=0"}).status, 1);

    // One day later the range would end on 1 January 10000. The whole request is refused, although
    // two reminders lie before the limit, so that a shortened range is never taken for a complete
    // one.
    const Finished pastIt = run({"--today=9999-12-25", "--upcoming"});
    EXPECT_EQ(pastIt.status, 2);
    EXPECT_EQ(pastIt.out, "");
    EXPECT_EQ(pastIt.err,
              "tervalo: the 7 days after --today=9999-12-25 go past 9999-12-31, the last day "
              "Tervalo can show\nTry 'tervalo --help'.\n");
    EXPECT_EQ(run({"--upcoming=1", "--today=9999-12-31"}).status, 2);
}

// The version comes from the program file, as the About box reads it: a file whose recorded
// version differs answers with its own.
TEST_F(TerminalCommandsTest, VersionIsTheOneRecordedInTheProgramFile) {
    // The program file is read as bytes, patched in memory and written back before the first run
    // of this test; the copy in the test's folder is changed, not the built program.
    std::string program = readWholeFile(programPath());
    // The version note: its owner, then 1.1 and 3.0 as two little-endian 16-bit pairs.
    const std::string note("Tervalo\0\1\0\1\0\0\0\3\0", 16);
    // A debug build holds a second copy of the note's bytes in its debug information.
    std::size_t copies = 0;
    for (std::size_t at = program.find(note); at != std::string::npos;
         at = program.find(note, at + 1)) {
        program[at + 12] = '\7';  // build 7
        ++copies;
    }
    // Without this check, a note laid out in another way would leave the file unpatched, and the
    // failure below would point at the wrong cause.
    ASSERT_GT(copies, 0u);
    writeWholeFile(programPath(), program);
    EXPECT_EQ(run({"--version"}).out, "tervalo 1.1.3.7\n");
}

// The unpatched program answers with build 0, which is what makes the 7 in the test above
// meaningful. The help is searched for each option by itself, so its wording and order may change
// freely.
TEST_F(TerminalCommandsTest, VersionAndHelp) {
    const Finished version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tervalo 1.1.3.0\n");
    const Finished help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* command :
         {"--upcoming[=DAYS]", "--import-vcard=FILE", "--export-ical=FILE", "--today=YYYY-MM-DD",
          "--version", "--overwrite", "--export-ical=-", "--add=NAME", "--date=DD/MM/YYYY",
          "--category=C", "--colour=N", "--delete=NAME", "--all"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
}

// The help, the error lines and the notice without a display speak the locale's language.
TEST_F(TerminalCommandsTest, HelpAndErrorsSpeakTheLocalesLanguage) {
    // The expected texts for one locale. Only the start of the help is compared, while the error
    // line and the notice have to match in full.
    struct Case {
        const char* locale;
        const char* usage;
        const char* unknownOption;
        const char* noDisplay;
    };
    // The option names and the mistyped text stay as they are in each language; only the words
    // around them are translated. The "C" locale, which names no language, gets English.
    for (const Case& language :
         {Case{"de_DE.UTF-8", "Aufruf: tervalo [--today=YYYY-MM-DD] BEFEHL\n",
               "tervalo: unbekannte Option '--upcomming'\nHilfe mit 'tervalo --help'.\n",
               "keine Anzeige; Befehle fürs Terminal: tervalo --help\n"},
          Case{"fr_FR.UTF-8", "Usage : tervalo [--today=YYYY-MM-DD] COMMANDE\n",
               "tervalo: option inconnue '--upcomming'\nEssayez 'tervalo --help'.\n",
               "pas d'affichage ; commandes du terminal : tervalo --help\n"},
          Case{"es_ES.UTF-8", "Uso: tervalo [--today=YYYY-MM-DD] COMANDO\n",
               "tervalo: opción desconocida '--upcomming'\nPruebe 'tervalo --help'.\n",
               "sin pantalla; comandos de terminal: tervalo --help\n"},
          Case{"C", "Usage: tervalo [--today=YYYY-MM-DD] COMMAND\n",
               "tervalo: unknown option '--upcomming'\nTry 'tervalo --help'.\n",
               "no display; terminal commands: tervalo --help\n"}}) {
        const Finished help = run({"--help"}, language.locale);
        EXPECT_EQ(help.status, 0) << language.locale;
        EXPECT_TRUE(help.out.starts_with(language.usage)) << help.out;
        const Finished mistyped = run({"--upcomming"}, language.locale);
        EXPECT_EQ(mistyped.status, 2) << language.locale;
        EXPECT_EQ(mistyped.err, language.unknownOption);
        // No arguments means a start of the window, which cannot happen here, so this yields the
        // notice about the missing display.
        EXPECT_EQ(run({}, language.locale).err, language.noDisplay);
    }
}

// A start that is no terminal command needs a display; without one it says so instead of
// letting the toolkit abort. "-h" and "-help" ask for the help, with a display or without.
TEST_F(TerminalCommandsTest, WithoutADisplayOnlyTheTerminalCommandsRun) {
    // The empty name leaves QT_QPA_PLATFORM unset, so the notice must appear both when a platform
    // is asked for and when the choice is left to the toolkit.
    for (const char* platform : {"xcb", ""}) {
        // Near misses of real commands: a word without dashes, an unknown short option, a capital
        // "-H" and a "-h" with a value. None counts as a terminal command or as a request for
        // help.
        for (const std::vector<std::string>& arguments :
             std::vector<std::vector<std::string>>{{}, {"upcoming"}, {"-cx"}, {"-H"}, {"-h=1"}}) {
            const Finished finished = run(arguments, "en_GB.UTF-8", platform);
            const std::string shown =
                std::string(platform) + " " + (arguments.empty() ? "" : arguments[0]);
            EXPECT_EQ(finished.status, 2) << shown;
            EXPECT_EQ(finished.out, "") << shown;
            EXPECT_EQ(finished.err, "no display; terminal commands: tervalo --help\n") << shown;
        }
    }
    // The output of "--help" is the reference for the short forms. It must not be empty, or the
    // comparisons below could pass with nothing printed at all.
    const std::string help = run({"--help"}).out;
    ASSERT_NE(help, "");
    // The "offscreen" platform needs no display, so the application could start there; "-h" must
    // still end in the help. The word before it shows that the option is found in second place
    // too.
    for (const char* platform : {"xcb", "offscreen"}) {
        for (const char* argument : {"-h", "-help"}) {
            const Finished finished = run({"upcoming", argument}, "en_GB.UTF-8", platform);
            EXPECT_EQ(finished.status, 0) << platform << " " << argument;
            EXPECT_EQ(finished.out, help) << platform << " " << argument;
        }
    }
}

TEST_F(TerminalCommandsTest, AFileWithoutCardsIsSaidSoAndAddsNothing) {
    // The three contents are an empty file, five bytes that are no text, and card lines without
    // the BEGIN:VCARD around them. The binary one needs its length given, since a string built
    // from a plain literal would end at the leading zero byte.
    for (const std::string& content : {std::string(), std::string("\x00\x01\xFF\xFE\x7F", 5),
                                       std::string("FN:Anna\nBDAY:1969-01-16\n")}) {
        const std::string path = m_folder.file("not a card.vcf");
        writeWholeFile(path, content);
        const Finished finished = run({"--import-vcard=" + path});
        // A file that was read but holds no card is "nothing found", status 1, unlike a file that
        // cannot be read, which ends with 2.
        EXPECT_EQ(finished.status, 1);
        EXPECT_EQ(finished.out, "");
        EXPECT_EQ(finished.err, "tervalo: no contact cards found in " + path + "\n");
        EXPECT_FALSE(std::filesystem::exists(remindersPath()));
    }
}

// Three cards lead to three reminders: Anna Smith gives a birthday and an anniversary, Bob a
// birthday without a year, and Bad only 30 February, which is skipped and named in the summary.
TEST_F(TerminalCommandsTest, ImportAddsTheContactsOnceAndRefusesWhileTervaloRuns) {
    writeReminders({{"Old", "01/01/1950|04|Work"}});
    writeWholeFile(m_folder.file("contacts.vcf"),
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Smith\r\nBDAY:1969-12-31\r\n"
                   "X-ANNIVERSARY:19950102\r\nEND:VCARD\r\n"
                   "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Bob\r\nBDAY:--0101\r\nEND:VCARD\r\n"
                   "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Bad\r\nBDAY:1990-02-30\r\nEND:VCARD\r\n");
    const std::string importArgument = "--import-vcard=" + m_folder.file("contacts.vcf");

    const Finished first = run({importArgument});
    // An unreadable date in one card does not make the import fail; the other contacts are still
    // added.
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out,
              "3 reminders added, 0 already present, 1 unreadable date skipped (Bad).\n");
    // Bob's column for the years is empty because his card gives none. Old and Bob fall on the
    // same day, and Old, which stands first in the list, is printed first. The anniversary counts
    // from 1995, so 2027 gives 32.
    const Finished upcoming = run({"--today=2026-12-30", "--upcoming=7"});
    EXPECT_EQ(upcoming.out,
              "2026-12-31\t1\tAnna Smith\t57\tPersonal\n2027-01-01\t2\tOld\t77\tWork\n"
              "2027-01-01\t2\tBob\t\tPersonal\n"
              "2027-01-02\t3\tAnna Smith (anniversary)\t32\tPersonal\n");

    // A second import of the same file finds each reminder by what is stored and adds none, so a
    // user can import an updated address book again without doubling entries.
    const Finished again = run({importArgument});
    EXPECT_EQ(again.out,
              "0 reminders added, 3 already present, 1 unreadable date skipped (Bad).\n");

    const std::string before = readWholeFile(remindersPath());
    const std::string lockPath = m_lockFolder.file("Tervalo.lock");
    // The test takes the lock that a running Tervalo would hold. O_CLOEXEC keeps the descriptor
    // out of the spawned program, so the lock belongs to the test process alone and ends with the
    // close below.
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // LOCK_NB makes a lock that is already taken a failed assertion instead of a wait without end.
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const Finished refused = run({importArgument});
    ::close(lock);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("Tervalo is running"), std::string::npos) << refused.err;
    EXPECT_EQ(readWholeFile(remindersPath()), before);
}

// 48 letters and a two-byte "é": the 50 bytes a reminder's name holds.
const std::string FiftyByteName = std::string(48, 'x') + "\xc3\xa9";

// "--add" checks what the add/edit dialog checks, and its own arguments, before it touches the
// list.
TEST_F(TerminalCommandsTest, AddRefusesWhatTheDialogRefuses) {
    writeReminders(SomeReminders);
    const std::string before = readWholeFile(remindersPath());
    // One refused command line and the start of its message, without the "tervalo: " that the loop
    // puts in front.
    struct Case {
        std::vector<std::string> arguments;
        std::string reason;
    };
    // The first name is one byte over the limit: 1 + 48 + 2 = 51. The lone byte \xe9 is no valid
    // UTF-8. "24/13" has the right form but no such month, while "24/12/69" has the wrong form,
    // hence the two different messages. The options that do not fit the command are refused rather
    // than ignored.
    const std::vector<Case> cases{
        {{"--add=x" + FiftyByteName, "--date=24/12/1969"},
         "the name takes 51 bytes, more than the 50 a reminder holds"},
        {{"--add=   ", "--date=24/12/1969"}, "the name is blank"},
        {{"--add=", "--date=24/12/1969"}, "--add needs a value"},
        {{"--add=Anna\nSmith", "--date=24/12/1969"}, "the name is not one line of UTF-8 text"},
        {{"--add=Anna \xe9", "--date=24/12/1969"}, "the name is not one line of UTF-8 text"},
        {{"--add=Anna", "--date=31/02/2024"}, "'31/02/2024' is not a valid date"},
        {{"--add=Anna", "--date=29/02/2023"}, "'29/02/2023' is not a valid date"},
        {{"--add=Anna", "--date=24/13"}, "'24/13' is not a valid date"},
        {{"--add=Anna", "--date=24/12/69"}, "--date takes a date DD/MM/YYYY, or DD/MM"},
        {{"--add=Anna", "--date=1969-12-24"}, "--date takes a date DD/MM/YYYY, or DD/MM"},
        {{"--add=Anna"}, "--add needs --date=DD/MM/YYYY"},
        {{"--add=Anna", "--date=24/12/1969", "--category=Work"},
         "there is no category 'Work'; the categories are All, Personal, Family"},
        {{"--add=Anna", "--date=24/12/1969", "--colour=19"},
         "--colour takes a number from 0 to 18"},
        {{"--add=Anna", "--date=24/12/1969", "--colour=-1"},
         "--colour takes a number from 0 to 18"},
        {{"--add=Anna", "--date=24/12/1969", "--colour=red"},
         "--colour takes a number from 0 to 18"},
        {{"--add=Anna", "--date=24/12/1969", "--all"}, "--all goes with --delete only"},
        {{"--delete=Anna", "--category=Family"}, "--category goes with --add only"},
        {{"--upcoming", "--date=24/12/1969"}, "--date goes with --add or --delete only"},
        {{"--add=Anna", "--delete=Anna", "--date=24/12/1969"}, "give one command at a time"}};
    // This makes the list of categories known to the test: All and Personal are there without
    // being in the file, and Family comes from it. "Work" is therefore unknown.
    writeWholeFile(m_folder.file("Tervalo.INI"), "[Category]\nCats=2\n2=Family\n");
    for (const Case& refused : cases) {
        // The first and last arguments name the case in a failure message, since the checks below
        // are the same for each.
        SCOPED_TRACE(refused.arguments.front() + " " + refused.arguments.back());
        const Finished finished = run(refused.arguments);
        EXPECT_EQ(finished.status, 2);
        EXPECT_EQ(finished.out, "");
        EXPECT_TRUE(finished.err.starts_with("tervalo: " + refused.reason)) << finished.err;
    }
    // One comparison after the loop is enough: a single refused command that had changed the list
    // would show here.
    EXPECT_EQ(readWholeFile(remindersPath()), before);
}

// What "--add" stores reads back as the dialog stores it: the date in the list's own format, the
// category as the list spells it, the colour given; a date without a year in the year of unknown
// years. The same reminder again adds nothing.
TEST_F(TerminalCommandsTest, AddedRemindersReadBack) {
    // The stored date uses dots, as the format pinned next does, so the list and its settings
    // agree before the first command runs.
    writeReminders({{"Old", "01.01.1950|04|Work"}});
    writeWholeFile(m_folder.file("Tervalo.INI"),
                   "[Preferences]\nDateFormat=dd.MM.yyyy\n[Category]\nCats=2\n2=Family\n");
    // "--date" is typed as DD/MM/YYYY whatever the list's format is, and comes out as 24.12.1969.
    // The category is found regardless of case and stored as "Family", and colour 9 is stored with
    // two digits, "09". The name fills the 50 bytes exactly.
    const Finished added =
        run({"--add=" + FiftyByteName, "--date=24/12/1969", "--category=fAMILY", "--colour=9"});
    EXPECT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out, "Added '" + FiftyByteName + "' on 24.12.1969.\n");
    EXPECT_EQ(added.err, "");
    // Without the options, colour 18 and category All are stored. "1/3" gets its leading zeros and
    // the year 1604, which the listing below treats as unknown: Bob's column for the years is
    // empty.
    const Finished yearless = run({"--add=Bob", "--date=1/3"});
    EXPECT_EQ(yearless.status, 0) << yearless.err;
    // The file is compared byte for byte, which also shows that new records go to the end and the
    // old one stays untouched.
    const std::string expected = recordBytes("Old", "01.01.1950|04|Work") +
                                 recordBytes(FiftyByteName, "24.12.1969|09|Family") +
                                 recordBytes("Bob", "01.03.1604|18|All");
    EXPECT_EQ(readWholeFile(remindersPath()), expected);
    const Finished upcoming = run({"--today=2026-02-28", "--upcoming=300"});
    EXPECT_EQ(upcoming.out,
              "2026-03-01\t1\tBob\t\tAll\n2026-12-24\t299\t" + FiftyByteName + "\t57\tFamily\n");

    // Neither the category nor the colour is given this time, and the reminder still counts as
    // present: the name and the date decide. The message repeats the date as it was typed, not in
    // the list's format.
    const Finished again = run({"--add=" + FiftyByteName, "--date=24/12/1969"});
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err, "tervalo: '" + FiftyByteName +
                             "' on 24/12/1969 is in the list already; nothing added\n");
    EXPECT_EQ(readWholeFile(remindersPath()), expected);
}

// The dates a command writes into a list that has no stored format yet are read back by a later
// run under another locale; a command that only reads stores nothing.
TEST_F(TerminalCommandsTest, DatesWrittenBeforeAnyWindowRunKeepTheirFormat) {
    const std::string settingsPath = m_folder.file("Tervalo.INI");
    // Nothing is found because there is no list yet. The run must not store the American format
    // either, or merely looking would fix the format of a list written later.
    EXPECT_EQ(run({"--upcoming=7"}, "en_US.UTF-8").status, 1);
    EXPECT_FALSE(std::filesystem::exists(settingsPath));

    writeWholeFile(m_folder.file("contacts.vcf"),
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Smith\r\nBDAY:1969-12-31\r\n"
                   "END:VCARD\r\n");
    for (const std::vector<std::string>& writing :
         {std::vector<std::string>{"--add=Bob", "--date=20/12/1985"},
          std::vector<std::string>{"--import-vcard=" + m_folder.file("contacts.vcf")}}) {
        // Both commands start without a list and without settings, so each has to store the format
        // itself and cannot rely on the one before it.
        std::filesystem::remove(remindersPath());
        std::filesystem::remove(settingsPath);
        const Finished written = run(writing, "en_US.UTF-8");
        EXPECT_EQ(written.status, 0) << writing[0] << ": " << written.err;
        // The en_US run stores the month-first order it used for the dates, so that the list and
        // its format belong together from the first write.
        EXPECT_NE(readWholeFile(settingsPath).find("DateFormat=MM/dd/yyyy"), std::string::npos)
            << writing[0];
        // Read in German order, the stored 12/20/1985 and 12/31/1969 would have the months 20 and
        // 31 and be refused. The right dates appear only if the stored format wins over the
        // locale.
        const Finished upcoming = run({"--today=2026-12-18", "--upcoming=14"}, "de_DE.UTF-8");
        EXPECT_EQ(upcoming.status, 0) << writing[0] << ": " << upcoming.err;
        EXPECT_NE(upcoming.out.find(writing[0] == "--add=Bob" ? "2026-12-20\t2\tBob\t41"
                                                              : "2026-12-31\t13\tAnna Smith\t57"),
                  std::string::npos)
            << writing[0] << ": " << upcoming.out;
    }
}

// "--delete" takes the reminders named exactly so, narrowed by "--date"; it deletes one, or
// several only with "--all", in one rewrite, and says when it found none.
TEST_F(TerminalCommandsTest, DeleteTakesOneReminderOrEveryOneWithAll) {
    // Two reminders share the name Anna and differ in date; the fourth differs from them only in
    // the case of its first letter, and has the same date as the second Anna. Each deletion below
    // is checked against these exact records.
    const std::string annaThen = recordBytes("Anna", "24/12/1969|18|All");
    const std::string bob = recordBytes("Bob", "01/03/2000|18|All");
    const std::string annaLater = recordBytes("Anna", "05/05/1980|09|Personal");
    const std::string anna = recordBytes("anna", "05/05/1980|18|All");
    const std::string list = annaThen + bob + annaLater + anna;
    writeWholeFile(remindersPath(), list);

    // An ambiguous name is an error, status 2, because the user has to decide; a name or date that
    // matches nothing is status 1.
    const Finished ambiguous = run({"--delete=Anna"});
    EXPECT_EQ(ambiguous.status, 2);
    EXPECT_EQ(ambiguous.err,
              "tervalo: 2 reminders are named 'Anna'; add --date to choose one, "
              "or --all to delete every one\n");
    const Finished nobody = run({"--delete=Carl"});
    EXPECT_EQ(nobody.status, 1);
    EXPECT_EQ(nobody.err, "tervalo: no reminder is named 'Carl'\n");
    // The year counts: 24/12/1970 does not match the reminder of 24/12/1969, although both fall on
    // the same day each year.
    const Finished otherDay = run({"--delete=Anna", "--date=24/12/1970"});
    EXPECT_EQ(otherDay.status, 1);
    EXPECT_EQ(otherDay.err, "tervalo: no reminder named 'Anna' is on 24/12/1970\n");
    EXPECT_EQ(run({"--delete=Anna", "--date=30/02/1980"}).status, 2);
    // None of the four commands above may have rewritten the list, so it must still match byte for
    // byte.
    EXPECT_EQ(readWholeFile(remindersPath()), list);

    // "5/5/1980" finds the stored "05/05/1980", so dates are compared as dates and not as text.
    // The lower-case anna has that very date and stays.
    const Finished narrowed = run({"--delete=Anna", "--date=5/5/1980"});
    EXPECT_EQ(narrowed.status, 0) << narrowed.err;
    EXPECT_EQ(narrowed.out, "1 reminder deleted.\n");
    EXPECT_EQ(readWholeFile(remindersPath()), annaThen + bob + anna);

    // The full list is put back, as the deletion before took one of the two Annas out of it.
    writeWholeFile(remindersPath(), list);
    const Finished every = run({"--delete=Anna", "--all"});
    EXPECT_EQ(every.status, 0) << every.err;
    EXPECT_EQ(every.out, "2 reminders deleted.\n");
    EXPECT_EQ(readWholeFile(remindersPath()), bob + anna);
    EXPECT_FALSE(fileExists(m_folder.file("Tervalo.BAK")));

    // Two on the same day stay ambiguous, and go together with "--all".
    writeWholeFile(remindersPath(), bob + bob + anna);
    // Here the date cannot narrow the choice any further, so the message offers only "--all" and
    // no longer suggests "--date".
    const Finished sameDay = run({"--delete=Bob", "--date=01/03/2000"});
    EXPECT_EQ(sameDay.status, 2);
    EXPECT_EQ(sameDay.err,
              "tervalo: 2 reminders named 'Bob' are on 01/03/2000; add --all to "
              "delete every one\n");
    EXPECT_EQ(run({"--delete=Bob", "--date=01/03/2000", "--all"}).status, 0);
    EXPECT_EQ(readWholeFile(remindersPath()), anna);
}

// Both commands are refused while Tervalo runs: the running program holds the list open.
TEST_F(TerminalCommandsTest, AddAndDeleteAreRefusedWhileTervaloRuns) {
    writeReminders(SomeReminders);
    const std::string before = readWholeFile(remindersPath());
    const std::string lockPath = m_lockFolder.file("Tervalo.lock");
    // Holding this lock plays the part of a running window. As it is tied to the open file and the
    // descriptor is not inherited by the commands below, closing it once releases it.
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"--add=Bob", "--date=01/03/2000"}, {"--delete=New Year"}}) {
        const Finished refused = run(command);
        EXPECT_EQ(refused.status, 2) << command.front();
        EXPECT_EQ(refused.err,
                  "tervalo: Tervalo is running; close it first, it holds the reminder file\n");
    }
    ::close(lock);
    EXPECT_EQ(readWholeFile(remindersPath()), before);
    // With the lock released the same deletion goes through, which shows that the refusals came
    // from the lock and not from the arguments.
    EXPECT_EQ(run({"--delete=New Year"}).status, 0);
}

TEST_F(TerminalCommandsTest, TheExportReadsBackInACalendarLibrary) {
    // The third name tests the text encoding: a semicolon has to be escaped in iCalendar text, and
    // the é takes two bytes in UTF-8. It comes back unchanged only if writing and escaping follow
    // the standard.
    writeReminders({{"Anna Smith", "30/12/1969|09|Personal"},
                    {"Leap", "29/02/2000|18|Family"},
                    {"Caf\xC3\xA9 \"opening\"; " + std::string(30, 'x'), "01/03/2010|18|Work"}});
    const std::string calendar = m_folder.file("out.ics");
    const Finished exported = run({"--export-ical=" + calendar});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "3 reminders written to " + calendar + "\n");

    // The script gets the calendar, a first day and a number of dates, and prints a line per
    // event. It runs with a minimal environment of its own, without the locale and platform
    // settings that run gives the program.
    const Finished parsed =
        runToEnd({"/usr/bin/python3", TERVALO_TEST_SOURCE_DIR "/app/ical_occurrences.py", calendar,
                  "2026-12-30", "3"},
                 {"PATH=/usr/bin:/bin"}, m_lockFolder);
    ASSERT_EQ(parsed.status, 0) << parsed.err;
    std::vector<std::string> lines;
    // The loop moves on by setting start past the line break it found, so it has no step of its
    // own. It relies on the script ending each line with "\n".
    for (std::size_t start = 0; start < parsed.out.size();) {
        const std::size_t end = parsed.out.find('\n', start);
        const std::string line = parsed.out.substr(start, end - start);
        // Leave out the UID column, which has a test of its own.
        const std::size_t uidStart = line.find('\t', line.find('\t') + 1);
        // The columns are name, category, UID and dates. Joining what is before the second tab to
        // what starts at the third removes the UID together with one tab, so the rest stays
        // separated.
        const std::size_t uidEnd = line.find('\t', uidStart + 1);
        lines.push_back(line.substr(0, uidStart) + line.substr(uidEnd));
        start = end + 1;
    }
    // Leap is the telling case: the event falls on 28 February in 2027 and 2029 and on the 29th in
    // 2028, as the program's own listing does. Anna Smith's first date is the start day itself, so
    // that day is included.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Anna Smith\tPersonal\t2026-12-30,2027-12-30,2028-12-30",
                                        "Leap\tFamily\t2027-02-28,2028-02-29,2029-02-28",
                                        "Caf\xC3\xA9 \"opening\"; " + std::string(30, 'x') +
                                            "\tWork\t2027-03-01,2028-03-01,2029-03-01"}));
    // Exporting again gives the same events.
    const std::string first = readWholeFile(calendar);
    run({"--export-ical=" + calendar});
    // This compares the script's raw output, UID column included, so an event must keep its UID
    // from one export to the next; otherwise a calendar that imports both files could show it
    // twice.
    EXPECT_EQ(runToEnd({"/usr/bin/python3", TERVALO_TEST_SOURCE_DIR "/app/ical_occurrences.py",
                        calendar, "2026-12-30", "3"},
                       {"PATH=/usr/bin:/bin"}, m_lockFolder)
                  .out,
              parsed.out);
}

TEST_F(TerminalCommandsTest, TheExportLeavesTheProgramsFilesAndOtherFilesAlone) {
    writeReminders(SomeReminders);
    // The settings and the lock file are created first so that these targets exist, as they do
    // after real use.
    writeWholeFile(m_folder.file("Tervalo.INI"), "[Preferences]\r\n");
    writeWholeFile(m_lockFolder.file("Tervalo.lock"), "");
    ASSERT_EQ(::mkfifo(m_folder.file("fifo.ics").c_str(), 0600), 0);
    const std::string before = readWholeFile(remindersPath());
    // Even "--overwrite" does not open these targets: the option is meant for a user's own files.
    // The FIFO is refused for another reason, as opening it for writing could wait for a reader.
    for (const auto& [target, reason] : std::vector<std::pair<std::string, std::string>>{
             {remindersPath(), "it is Tervalo's own file"},
             {m_folder.file("Tervalo.INI"), "it is Tervalo's own file"},
             {m_lockFolder.file("Tervalo.lock"), "it is Tervalo's own file"},
             {m_folder.file("fifo.ics"), "it is not a regular file"}}) {
        const Finished refused = run({"--export-ical=" + target, "--overwrite"});
        EXPECT_EQ(refused.status, 2) << target;
        EXPECT_EQ(refused.out, "") << target;
        EXPECT_NE(refused.err.find(reason), std::string::npos) << refused.err;
    }
    EXPECT_EQ(readWholeFile(remindersPath()), before);
    // The lock file was empty before and must still be, so the refusal comes before the target is
    // opened for writing.
    EXPECT_EQ(readWholeFile(m_lockFolder.file("Tervalo.lock")), "");

    const std::string notes = m_folder.file("notes.txt");
    writeWholeFile(notes, "my notes\n");
    // A file that does not start like a calendar is kept unless the user insists, which guards
    // against a mistyped name. The check is on the content, not on the ending of the file name.
    const Finished unasked = run({"--export-ical=" + notes});
    EXPECT_EQ(unasked.status, 2);
    EXPECT_EQ(unasked.err, "tervalo: Will not replace \"" + notes +
                               "\": it holds no calendar (it does not start with "
                               "BEGIN:VCALENDAR); add --overwrite to replace it\n");
    EXPECT_EQ(readWholeFile(notes), "my notes\n");
    const Finished asked = run({"--overwrite", "--export-ical=" + notes});
    EXPECT_EQ(asked.status, 0) << asked.err;
    EXPECT_TRUE(readWholeFile(notes).starts_with("BEGIN:VCALENDAR\r\n"));
    // A calendar is replaced without asking.
    EXPECT_EQ(run({"--export-ical=" + notes}).status, 0);
}

// Standard output must hold the calendar and nothing else, because it may be piped into another
// program. A summary line like the one printed after an export to a file would break the check on
// the ending.
TEST_F(TerminalCommandsTest, TheExportToADashGoesToStandardOutput) {
    writeReminders(SomeReminders);
    const Finished exported = run({"--export-ical=-"});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.err, "");
    EXPECT_TRUE(exported.out.starts_with("BEGIN:VCALENDAR\r\n")) << exported.out;
    EXPECT_TRUE(exported.out.ends_with("END:VCALENDAR\r\n"));
    EXPECT_NE(exported.out.find("\r\nSUMMARY:Anna Smith\r\n"), std::string::npos);
    EXPECT_FALSE(fileExists(m_folder.file("-")));
}

// Every command that reads or writes the list converts an old text list first, as a start of the
// window does, also one shorter than a record.
TEST_F(TerminalCommandsTest, EveryCommandConvertsAnOldTextListFirst) {
    // The old form has a name and a date on alternate lines, with neither colour nor category.
    // Conversion fills in 18 and All, the same values "--add" uses when they are not given.
    const std::string oldList = "Anna Smith\r\n30/12/1969\r\n";
    const std::string contacts = m_folder.file("contacts.vcf");
    writeWholeFile(contacts,
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nBDAY:--1231\r\nEND:VCARD\r\n");
    const std::string keptCopy = m_folder.file("Tervalo.DAT.txt");
    // Each command and a part of what it prints.
    const std::vector<std::pair<std::vector<std::string>, std::string>> commands{
        {{"--today=2026-12-30", "--upcoming=7"}, "\tAnna Smith\t"},
        {{"--export-ical=-"}, "SUMMARY:Anna Smith"},
        {{"--import-vcard=" + contacts}, "1 reminder added"}};
    // Each command gets the old list afresh and no kept copy, since the command before has already
    // converted the file.
    for (const auto& [command, printed] : commands) {
        SCOPED_TRACE(command.back());
        writeWholeFile(remindersPath(), oldList);
        std::filesystem::remove(keptCopy);
        const Finished finished = run(command);
        EXPECT_EQ(finished.status, 0) << finished.err;
        // The notice goes to standard error and the status stays 0, so a script that reads the
        // standard output sees just the result it asked for.
        EXPECT_EQ(finished.err,
                  "tervalo: Database was converted to new format\n\nThe old list was kept as \"" +
                      keptCopy + "\".\n");
        EXPECT_NE(finished.out.find(printed), std::string::npos) << finished.out;
        EXPECT_EQ(readWholeFile(keptCopy), oldList);
        // Only the first record is compared, because the import adds Bob behind the converted
        // reminder.
        EXPECT_TRUE(readWholeFile(remindersPath())
                        .starts_with(recordBytes("Anna Smith", "30/12/1969|18|All")));
    }
}

// A text that is no list is neither read nor written: every command refuses it, naming it.
TEST_F(TerminalCommandsTest, EveryCommandRefusesATextThatIsNoList) {
    // A calendar exported over the list by mistake would look like this: lines of text, but not
    // names and dates in turn.
    const std::string calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n";
    writeWholeFile(remindersPath(), calendar);
    const std::string contacts = m_folder.file("contacts.vcf");
    writeWholeFile(contacts,
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nBDAY:--1231\r\nEND:VCARD\r\n");
    const std::string exported = m_folder.file("out.ics");
    const std::vector<std::vector<std::string>> commands{{"--upcoming=7"},
                                                         {"--export-ical=-"},
                                                         {"--export-ical=" + exported},
                                                         {"--import-vcard=" + contacts}};
    // The first round has no settings file, the second has a pinned format, so "--upcoming" is
    // tested on both of its ways to read the list.
    for (const bool pinned : {false, true}) {
        if (pinned) {
            // The upcoming dates are then read without the toolkit.
            pinDateFormat("dd/MM/yyyy");
        }
        for (const std::vector<std::string>& command : commands) {
            SCOPED_TRACE(command.back());
            const Finished refused = run(command);
            EXPECT_EQ(refused.status, 2);
            EXPECT_EQ(refused.out, "");
            EXPECT_NE(refused.err.find(inQuotes(remindersPath()) + " is a text"), std::string::npos)
                << refused.err;
        }
    }
    // Checked once after both rounds: the text is unchanged, no export was started, and no copy
    // was kept as a conversion would have done.
    EXPECT_EQ(readWholeFile(remindersPath()), calendar);
    EXPECT_FALSE(fileExists(exported));
    EXPECT_FALSE(fileExists(m_folder.file("Tervalo.DAT.txt")));
}

// A FIFO at the reminder file, which a read would wait on for a writer, and a link to a device
// that never ends: every command that reads the list refuses at once, also "--upcoming" without
// the toolkit.
TEST_F(TerminalCommandsTest, AFifoOrADeviceAtTheReminderFileIsRefusedAtOnce) {
    // The path is part of the message, so the user learns which file is meant. The same text is
    // expected for the FIFO and for the link to a device.
    const std::string refusal = "tervalo: Cannot read \"" + remindersPath() +
                                "\": it is not a regular file but a folder, a device, a FIFO "
                                "or a socket\n";
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "device");
        // Clears what the round before left at this path; in the first round there is nothing to
        // remove, which is no error. For the link, only the link itself goes.
        std::filesystem::remove(remindersPath());
        if (fifo) {
            ASSERT_EQ(::mkfifo(remindersPath().c_str(), 0600), 0);
        } else {
            std::filesystem::create_symlink("/dev/zero", remindersPath());
        }
        for (const bool pinned : {false, true}) {
            if (pinned) {
                pinDateFormat("dd/MM/yyyy");
            }
            for (const char* command : {"--upcoming", "--export-ical=-"}) {
                // A command that did open the file would wait or read without end, be killed at
                // the deadline and return -1, so the check for status 2 also proves that the
                // refusal is prompt.
                const Finished refused = run({command});
                EXPECT_EQ(refused.status, 2) << command;
                EXPECT_EQ(refused.out, "") << command;
                EXPECT_EQ(refused.err, refusal) << command;
            }
        }
        // Takes the pinned format away again, so the device round also starts without one.
        std::filesystem::remove(m_folder.file("Tervalo.INI"));
    }
}

// Standard output sent to one of the program's own files, by any of their names, is refused as an
// export there is, by every command: the "--upcoming" that runs without the toolkit too. Any other
// file takes the output.
TEST_F(TerminalCommandsTest, OutputIsNotAppendedToTheProgramsOwnFiles) {
    writeReminders(SomeReminders);
    // Serves two ends: it creates the settings file that is a target below, and it lets
    // "--upcoming" take its way without the toolkit.
    pinDateFormat("dd/MM/yyyy");
    writeWholeFile(m_lockFolder.file("Tervalo.lock"), "");
    // A hard link is a second name for the same file. Comparing paths would not notice it, so the
    // program has to recognise the file itself.
    ASSERT_EQ(::link(remindersPath().c_str(), m_folder.file("alias").c_str()), 0);
    const std::vector<std::vector<std::string>> commands{
        {"--export-ical=-"}, {"--today=2026-12-30", "--upcoming"}, {"--version"}};
    for (const std::string& own : {remindersPath(), m_folder.file("Tervalo.INI"),
                                   m_lockFolder.file("Tervalo.lock"), m_folder.file("alias")}) {
        // Read before the commands run, as the redirection opens the file before the program can
        // refuse. Opening it to append changes nothing, so the content must be equal afterwards.
        const std::string before = readWholeFile(own);
        for (const std::vector<std::string>& command : commands) {
            const Finished refused = runAppendingOutputTo(own, command);
            EXPECT_EQ(refused.status, 2) << own << ' ' << command.front();
            EXPECT_NE(refused.err.find("Cannot write to standard output: it is Tervalo's own file"),
                      std::string::npos)
                << refused.err;
            EXPECT_EQ(readWholeFile(own), before) << own << ' ' << command.front();
        }
    }
    const std::string other = m_folder.file("out.txt");
    // The three commands append to one file in turn, so it ends up with the calendar, the listing
    // and the version, in that order.
    for (const std::vector<std::string>& command : commands) {
        const Finished written = runAppendingOutputTo(other, command);
        EXPECT_EQ(written.status, 0) << command.front() << ' ' << written.err;
    }
    const std::string output = readWholeFile(other);
    EXPECT_TRUE(output.starts_with("BEGIN:VCALENDAR\r\n")) << output;
    // The listing must start directly behind the calendar's last line: the second command neither
    // replaced the first one's output nor put anything between.
    EXPECT_NE(output.find("END:VCALENDAR\r\n2026-12-30\t0\tAnna Smith\t57\tPersonal\n"),
              std::string::npos)
        << output;
    // New Year, in category All, is the last line of the listing, and the version follows it at
    // once.
    EXPECT_NE(output.find("\tAll\ntervalo "), std::string::npos) << output;
}

}  // namespace
