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
    // The card gave a year before 1800, an address book's mark for an unknown year: the day has
    // no year.
    bool placeholderYear = false;

    friend bool operator==(const ContactDay&, const ContactDay&) = default;
};

// What the label of an anniversary reads.
inline constexpr const char* AnniversaryLabel = "anniversary";

// A birthday, an anniversary or another labelled date found in a contact card.
struct ContactDate {
    std::string name;  // UTF-8, from FN, else from the parts of N
    ContactDay day;
    // Empty for a birthday, AnniversaryLabel for an anniversary, else the label the address book
    // gave the date (UTF-8).
    std::string label;
};

// Why a date that a card holds was not read.
enum class SkipReason {
    Unreadable,   // no real day, or a form of date the reader does not know
    GivenAsText,  // VALUE=text: free text such as "circa 1800"
    WithoutName,  // the card has neither FN nor a name in N
    CardNotEnded  // the card has no END: the file or the next card begins before it
};

struct SkippedDate {
    SkipReason reason;
    std::string name;  // the card's name; empty when it has none
};

// What a vCard file holds for the reminder list.
struct ContactCards {
    // Cards begun, read or not; a vCard 2.1 agent's card is part of the card that holds it.
    int cards = 0;
    std::vector<ContactDate> dates;
    std::vector<SkippedDate> skipped;
    // Cards with no date at all, ended or not.
    int cardsWithoutDate = 0;
    // The names of the cards whose dates were read although their text, in a character set the
    // system does not know, was read as Windows-1252.
    std::vector<std::string> namesInUnknownCharset;
};

// Reads the cards of a vCard file (versions 2.1, 3.0 and 4.0): BDAY, ANNIVERSARY and
// X-ANNIVERSARY (also X-EVOLUTION-ANNIVERSARY), and X-ABDATE with the X-ABLabel of its group
// ("item1."); folded lines; quoted-printable values; text in the character set a line declares
// (CHARSET=) through the system's converters, else UTF-8, else (bytes that are no UTF-8, or a
// character set the system does not know) Windows-1252; a file in UTF-16, or with a byte-order
// mark, as its mark or its bytes say. Each date is judged on its own: one that cannot be read
// leaves the card's other dates alone. A BEGIN:VCARD inside a card ends that card unread, unless it
// follows an empty AGENT line (vCard 2.1's agent card, which belongs to the card).
ContactCards readVCards(std::string_view bytes);

// A date value: "YYYY-MM-DD", "YYYYMMDD", "--MMDD" or "--MM-DD", any time part after "T"
// ignored; nothing when it is none of these, names no real day, or lies in the year 9999 (whose
// dates have no yearly occurrence after them). A year before 1800 is taken as no year.
std::optional<ContactDay> parseContactDay(std::string_view value);
