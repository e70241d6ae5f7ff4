#!/usr/bin/env python3
"""Reads an iCalendar file with the icalendar library and prints, per event, its summary, its
categories, its UID and the first COUNT days on or after AFTER on which it occurs, tab-separated.
Exits with 1 when the file does not parse."""
import sys
from datetime import date, datetime

import icalendar
from dateutil.rrule import rrulestr


def occurrences(event, after, count):
    start = event.decoded("DTSTART")
    if isinstance(start, datetime) or not isinstance(start, date):
        raise ValueError("not an all-day event")
    rule = rrulestr(event["RRULE"].to_ical().decode(),
                    dtstart=datetime(start.year, start.month, start.day))
    days = []
    moment = rule.after(datetime(after.year, after.month, after.day), inc=True)
    while moment is not None and len(days) < count:
        days.append(moment.date().isoformat())
        moment = rule.after(moment)
    return days


def category_names(value):
    if value is None:
        return []
    if hasattr(value, "cats"):
        value = value.cats
    if isinstance(value, (list, tuple)):
        return [str(item) for item in value]
    return [str(value)]


def main():
    path, after, count = sys.argv[1], date.fromisoformat(sys.argv[2]), int(sys.argv[3])
    with open(path, "rb") as file:
        calendar = icalendar.Calendar.from_ical(file.read())
    for event in calendar.walk("VEVENT"):
        names = ",".join(category_names(event.get("CATEGORIES")))
        print("\t".join([str(event["SUMMARY"]), names, str(event["UID"]),
                         ",".join(occurrences(event, after, count))]))


if __name__ == "__main__":
    try:
        main()
    except Exception as error:  # any failure to read the file is the test's failure
        print(f"error: {error!r}", file=sys.stderr)
        sys.exit(1)
