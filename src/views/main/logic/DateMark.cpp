/*
 * Marks a date by exact match first, then by distance.
 */
#include "views/main/logic/DateMark.h"

#include "store/Anniversary.h"
#include "store/DateMatchAlert.h"

DateMark dateMark(const CalendarDate& date, const CalendarDate& today, int comingDays) {
    if (isSameDayAndMonth(date, today)) {
        return DateMark::Today;
    }
    const long days = daysBetween(today, nextOccurrence(date, today));
    // With comingDays 3, distances 1 to 3 give Coming; 0 and 4 give None.
    return days >= 1 && days <= comingDays ? DateMark::Coming : DateMark::None;
}
