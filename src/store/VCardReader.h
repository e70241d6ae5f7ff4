#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A day and month, with the year where the card gives one.
struct ContactDay {
    std::optional<int> year;
    int month = 1;
    int day = 1;

    friend bool operator==(const ContactDay&, const ContactDay&) = default;
};

// A birthday or an anniversary found in a contact card.
struct ContactDate {
    std::string name;  // UTF-8, from FN, else from the parts of N
    ContactDay day;
    bool anniversary = false;
};

// What a vCard file holds for the reminder list.
struct ContactCards {
    std::vector<ContactDate> dates;
    // Cards left out whole: a date that cannot be read, dates without a name, no END.
    int unreadableCards = 0;
    // Readable cards with neither birthday nor anniversary.
    int cardsWithoutDate = 0;
};

// Reads the cards of a vCard file (versions 2.1, 3.0 and 4.0): BDAY, ANNIVERSARY and
// X-ANNIVERSARY (also X-EVOLUTION-ANNIVERSARY); folded lines; quoted-printable values; UTF-8
// or, where a card says so or the bytes are no UTF-8, Windows-1252 text.
ContactCards readVCards(std::string_view text);

// A date value: "YYYY-MM-DD", "YYYYMMDD", "--MMDD" or "--MM-DD", any time part after "T"
// ignored; nothing when it is none of these, names no real day, or lies in the year 9999 (whose
// dates have no yearly occurrence after them).
std::optional<ContactDay> parseContactDay(std::string_view value);
