// Writes the lists the load benchmark runs on: a reminder file of COUNT yearly reminders in the
// locale's short date format, none of them on today's day and month, and the same reminders as a
// script for the Unix reminder tool `remind`, so that both programs check the same dates.
//
//   reminder_lists COUNT REMINDER_FILE REMIND_SCRIPT
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "dates/CalendarDate.h"
#include "dates/DateText.h"
#include "dates/ShortDateFormat.h"
#include "platform/desktop/LocaleDateFormat.h"
#include "store/DateInfo.h"
#include "store/ReminderRecord.h"

namespace {

constexpr const char* MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* Categories[] = {"Personal", "Family", "Work"};

CalendarDate today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// A first and a last name of letters, 9 to 25 characters in all.
std::string randomName(std::mt19937& random) {
    std::uniform_int_distribution<int> length(4, 12);
    std::uniform_int_distribution<int> letter(0, 25);
    std::string name;
    for (int word = 0; word < 2; ++word) {
        name += word == 0 ? "" : " ";
        name += static_cast<char>('A' + letter(random));
        for (int n = length(random); n > 0; --n) {
            name += static_cast<char>('a' + letter(random));
        }
    }
    return name;
}

// Any day of the year but today's day and month; 28 days in February keep every year valid.
CalendarDate randomDateNotOn(const CalendarDate& excluded, std::mt19937& random) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> year(1930, 2020);
    while (true) {
        CalendarDate date{year(random), month(random), 1};
        date.day = std::uniform_int_distribution<int>(1, Days[date.month - 1])(random);
        if (date.day != excluded.day || date.month != excluded.month) {
            return date;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: reminder_lists COUNT REMINDER_FILE REMIND_SCRIPT\n";
        return 2;
    }
    const long count = std::stol(argv[1]);
    shortDateFormat() = localeShortDateFormat();
    std::ofstream reminders(argv[2], std::ios::binary | std::ios::trunc);
    std::ofstream script(argv[3], std::ios::trunc);
    std::mt19937 random(20261216u);
    const CalendarDate excluded = today();
    RecordBuffer record;
    for (long n = 0; n < count; ++n) {
        const std::string name = randomName(random);
        const CalendarDate date = randomDateNotOn(excluded, random);
        const std::string category = Categories[n % 3];
        putReminder(record, name, joinDateInfo(dateToStr(date), colourIndexText(n % 19), category));
        reminders.write(reinterpret_cast<const char*>(record.data()), RecordSize);
        script << "REM " << date.day << ' ' << MonthNames[date.month - 1] << " MSG " << name
               << '\n';
    }
    reminders.close();
    script.close();
    if (!reminders || !script) {
        std::perror("reminder_lists");
        return 1;
    }
    return 0;
}
