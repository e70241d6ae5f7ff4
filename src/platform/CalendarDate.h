#pragma once

// A day of the proleptic Gregorian calendar, years 1 to 9999.
struct CalendarDate {
    int year = 1;
    int month = 1;
    int day = 1;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

bool isLeapYear(int year);
// Whether year, month and day name a real day (31/02 does not).
bool isValidDate(int year, int month, int day);
