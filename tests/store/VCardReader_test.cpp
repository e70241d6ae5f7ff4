/*
 * Feeds vCard text to readVCards and checks what comes out: dates with a name, a label and a day,
 * skipped dates with their reason, and counts of the cards. The helper card puts a BEGIN and an
 * END line around property lines, so a test spells out just what it is about, and parameterised
 * suites run one test body over a table of such lines. The cases cover the text's encoding, folded
 * lines, parameters, escapes and character sets, the choice of name and label, and cards that are
 * nested or lack their end. parseContactDay, which reads a single date value, is tested directly.
 */
#include "store/VCardReader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A date value and the day it must give; std::nullopt means that the value is refused.
struct DayCase {
    const char* value;
    std::optional<ContactDay> day;
};

class ContactDayTest : public testing::TestWithParam<DayCase> {};

TEST_P(ContactDayTest, ReadsEachDateForm) {
    EXPECT_EQ(parseContactDay(GetParam().value), GetParam().day) << GetParam().value;
}

// A day without a year comes about in two ways. "--0116" gives none, and the fourth member of
// ContactDay keeps its default; "1604-04-02" gives one before 1800, which is dropped, and the
// member is true. The day is checked even then: "0000-02-30" is refused, while "1000-02-29"
// passes, although 1000 was no leap year, because without a year 29 February is a possible day. A
// time after "T" is ignored.
INSTANTIATE_TEST_SUITE_P(
    Forms, ContactDayTest,
    testing::Values(DayCase{"1969-01-16", ContactDay{1969, 1, 16}},
                    DayCase{"19690116", ContactDay{1969, 1, 16}},
                    DayCase{"--0116", ContactDay{std::nullopt, 1, 16}},
                    DayCase{"--01-16", ContactDay{std::nullopt, 1, 16}},
                    DayCase{"1969-01-16T00:00:00Z", ContactDay{1969, 1, 16}},
                    DayCase{"19690116T120000", ContactDay{1969, 1, 16}},
                    DayCase{"--0229", ContactDay{std::nullopt, 2, 29}},
                    DayCase{"2000-02-29", ContactDay{2000, 2, 29}},
                    DayCase{"2001-02-29", std::nullopt}, DayCase{"--0230", std::nullopt},
                    DayCase{"1969-13-01", std::nullopt}, DayCase{"--01", std::nullopt},
                    DayCase{"---16", std::nullopt}, DayCase{"16.01.1969", std::nullopt},
                    DayCase{"circa 1800", std::nullopt}, DayCase{"", std::nullopt},
                    // The last year has no yearly occurrence after it.
                    DayCase{"9998-12-31", ContactDay{9998, 12, 31}},
                    DayCase{"9999-01-01", std::nullopt}, DayCase{"99991231", std::nullopt},
                    // A year before 1800 is an address book's mark for "no year".
                    DayCase{"1800-01-01", ContactDay{1800, 1, 1}},
                    DayCase{"1799-12-31", ContactDay{std::nullopt, 12, 31, true}},
                    DayCase{"1604-04-02", ContactDay{std::nullopt, 4, 2, true}},
                    DayCase{"10000101", ContactDay{std::nullopt, 1, 1, true}},
                    DayCase{"1000-02-29", ContactDay{std::nullopt, 2, 29, true}},
                    DayCase{"0000-01-16", ContactDay{std::nullopt, 1, 16, true}},
                    DayCase{"0000-02-30", std::nullopt}));

// The lines must bring their own line ends, the last one too, or END:VCARD would become part of it
// and the card would have no end.
std::string card(const std::string& lines) {
    return "BEGIN:VCARD\r\n" + lines + "END:VCARD\r\n";
}

TEST(VCardReaderTest, BirthdaysAndAnniversariesOfEachVersion) {
    // The cards differ in form as well as in version: the second has a date without a year and one
    // with a time, the third uses bare line feeds and puts a group name before BDAY.
    const ContactCards cards = readVCards(
        card("VERSION:3.0\r\nFN:Anna Smith\r\nN:Smith;Anna;;;\r\nBDAY;VALUE=date:1969-01-16\r\n"
             "X-ANNIVERSARY:1995-06-10\r\n") +
        card("VERSION:4.0\r\nFN:Bob\r\nBDAY:--0302\r\nANNIVERSARY:20000101T000000Z\r\n") +
        card("VERSION:2.1\nN:Jones;Carl;Peter;Dr.;\nitem1.BDAY:19700405\n"));
    // The dates keep the order of the input, two from each of the first two cards and one from the
    // third. A wrong count stops the test here, before the indexes below could run past the end.
    ASSERT_EQ(cards.dates.size(), 5u);
    EXPECT_EQ(cards.dates[0].name, "Anna Smith");
    // An empty label marks a birthday.
    EXPECT_EQ(cards.dates[0].label, "");
    EXPECT_EQ(cards.dates[1].day, (ContactDay{1995, 6, 10}));
    EXPECT_EQ(cards.dates[1].label, "anniversary");
    EXPECT_EQ(cards.dates[2].day, (ContactDay{std::nullopt, 3, 2}));
    EXPECT_EQ(cards.dates[3].label, "anniversary");
    // Without FN the name is made of the given, additional and family names of N.
    EXPECT_EQ(cards.dates[4].name, "Carl Peter Jones");
    EXPECT_EQ(cards.dates[4].day, (ContactDay{1970, 4, 5}));
    EXPECT_TRUE(cards.skipped.empty());
    EXPECT_EQ(cards.cards, 3);
}

struct LabelCase {
    const char* lines;
    const char* label;
};

class AddressBookLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(AddressBookLabelTest, ADateTakesTheLabelOfItsGroup) {
    const ContactCards cards =
        readVCards(card(std::string("FN:Anna Smith\r\n") + GetParam().lines));
    ASSERT_EQ(cards.dates.size(), 1u) << GetParam().lines;
    EXPECT_EQ(cards.dates[0].day, (ContactDay{2010, 6, 15})) << GetParam().lines;
    EXPECT_EQ(cards.dates[0].label, GetParam().label) << GetParam().lines;
}

// Group and property names match in any case, so "ITEM3.x-abdate" finds the label of "item3". The
// label may stand before its date or after it, so the date's line alone cannot settle it. A known
// label gives the same text with or without its "_$!<" and ">!$_" and in any case, as "OTHER"
// does; another label is kept as written once its escapes are resolved, so "Graduation\, school"
// becomes "Graduation, school".
INSTANTIATE_TEST_SUITE_P(
    Labels, AddressBookLabelTest,
    testing::Values(
        LabelCase{"item1.X-ABDATE:2010-06-15\r\nitem1.X-ABLabel:_$!<Anniversary>!$_\r\n",
                  "anniversary"},
        LabelCase{"item2.X-ABLabel:_$!<Other>!$_\r\nitem2.X-ABDATE;type=pref:2010-06-15\r\n",
                  "other date"},
        LabelCase{"ITEM3.x-abdate:20100615\r\nitem3.X-ABLabel:Graduation\\, school\r\n",
                  "Graduation, school"},
        LabelCase{"item1.X-ABDATE:2010-06-15\r\nitem1.X-ABLabel:Anniversary\r\n", "anniversary"},
        LabelCase{"item1.X-ABDATE:2010-06-15\r\nitem1.X-ABLabel:OTHER\r\n", "other date"},
        // The label of another group, or none, leaves the date a date without a label.
        LabelCase{"item1.X-ABDATE:2010-06-15\r\nitem2.X-ABLabel:_$!<Anniversary>!$_\r\n",
                  "other date"},
        LabelCase{"X-ABDATE:2010-06-15\r\n", "other date"},
        LabelCase{"item1.X-ABDATE:2010-06-15\r\nitem1.X-ABLabel:\r\n", "other date"},
        // A label does not turn a birthday into something else.
        LabelCase{"item1.BDAY:2010-06-15\r\nitem1.X-ABLabel:Graduation\r\n", ""}));

// Gives each byte a zero high byte, which is right for ASCII. A character such as U+0116 needs
// both its bytes and is therefore put between two calls by hand.
std::string utf16(const std::string& ascii, bool bigEndian) {
    std::string bytes;
    for (const char c : ascii) {
        // The braces make a string of these two characters; with parentheses the first would be
        // taken as a count.
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return bytes;
}

TEST(VCardReaderTest, ReadsAFileWithAByteOrderMarkOrInUtf16) {
    const std::string text = card("VERSION:3.0\r\nFN:Anna\r\nBDAY:1969-01-16\r\n");
    // The last two inputs have no byte order mark, so the reader must tell UTF-16 and its byte
    // order from the text itself.
    for (const std::string& bytes :
         {"\xEF\xBB\xBF" + text, "\xFF\xFE" + utf16(text, false), "\xFE\xFF" + utf16(text, true),
          utf16(text, false), utf16(text, true)}) {
        const ContactCards cards = readVCards(bytes);
        ASSERT_EQ(cards.dates.size(), 1u) << bytes.size();
        EXPECT_EQ(cards.dates[0].name, "Anna");
        EXPECT_EQ(cards.dates[0].day, (ContactDay{1969, 1, 16}));
    }
    // Characters beyond Latin-1 arrive as UTF-8.
    const ContactCards cards =
        readVCards("\xFF\xFE" + utf16("BEGIN:VCARD\r\nFN:J", false) + std::string("\x16\x01", 2) +
                   utf16("\r\nBDAY:--0116\r\nEND:VCARD\r\n", false));
    ASSERT_EQ(cards.dates.size(), 1u);
    EXPECT_EQ(cards.dates[0].name, "J\xC4\x96");
}

TEST(VCardReaderTest, FoldedLinesAndEscapes) {
    // Unfolding removes the line end and one blank or tab. The first fold has two blanks, so one
    // is left between "Maria" and "Smith"; the second has a single tab, so "1969-" and "01-16"
    // join without a gap.
    const ContactCards cards = readVCards(
        card("VERSION:3.0\r\nFN:Anna Maria\r\n  Smith\\, Jr.\r\nBDAY:1969-\r\n\t01-16\r\n"));
    ASSERT_EQ(cards.dates.size(), 1u);
    EXPECT_EQ(cards.dates[0].name, "Anna Maria Smith, Jr.");
    EXPECT_EQ(cards.dates[0].day, (ContactDay{1969, 1, 16}));
}

TEST(VCardReaderTest, QuotedPrintableAndCharacterSets) {
    // The "=" at the end of the first name's line is a soft break: "M=C3=BC=" and "ller" are one
    // value. The second card has QUOTED-PRINTABLE without "ENCODING=" and declares ISO-8859-1, in
    // which E7 and E9 are single letters that take two bytes each in UTF-8. Its N line holds the
    // family name first, so the two parts change places in the result.
    const ContactCards cards = readVCards(
        card("VERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=B6rg M=C3=BC=\r\n"
             "ller\r\nBDAY:1970-01-01\r\n") +
        card("VERSION:2.1\r\nN;QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Fran=E7ois;Ren=E9\r\n"
             "BDAY:1971-02-02\r\n") +
        card("VERSION:3.0\r\nFN:Zo\xC3\xAB\r\nBDAY:1972-03-03\r\n") +
        // Bytes that are no UTF-8 are read as Windows-1252.
        card("VERSION:3.0\r\nFN:Andr\xE9\r\nBDAY:1973-04-04\r\n"));
    ASSERT_EQ(cards.dates.size(), 4u);
    EXPECT_EQ(cards.dates[0].name, "J\xC3\xB6rg M\xC3\xBCller");
    EXPECT_EQ(cards.dates[1].name, "Ren\xC3\xA9 Fran\xC3\xA7ois");
    EXPECT_EQ(cards.dates[2].name, "Zo\xC3\xAB");
    EXPECT_EQ(cards.dates[3].name, "Andr\xC3\xA9");
}

struct CharsetCase {
    const char* charset;
    std::string bytes;
    const char* name;  // UTF-8
};

class DeclaredCharsetTest : public testing::TestWithParam<CharsetCase> {};

TEST_P(DeclaredCharsetTest, ANameIsReadInTheCharacterSetItsLineDeclares) {
    // The set is pasted into the line as it stands, so a case can also put quotes around it or add
    // a further parameter behind it.
    const ContactCards cards =
        readVCards(card(std::string("VERSION:2.1\r\nFN;CHARSET=") + GetParam().charset + ":" +
                        GetParam().bytes + "\r\nBDAY:1969-01-16\r\n"));
    ASSERT_EQ(cards.dates.size(), 1u) << GetParam().charset;
    EXPECT_EQ(cards.dates[0].name, GetParam().name) << GetParam().charset;
    // A set that could be used must not turn up in the list of unknown ones.
    EXPECT_TRUE(cards.namesInUnknownCharset.empty()) << GetParam().charset;
}

// KOI8-R and windows-1251 spell the same four letters with different bytes, E9 D7 C1 CE and C8 E2
// E0 ED, so reading one set as the other would show. The names of the sets are accepted in upper
// and mixed case.
INSTANTIATE_TEST_SUITE_P(
    Sets, DeclaredCharsetTest,
    testing::Values(CharsetCase{"SHIFT_JIS", "\x8D\xB2\x93\xA1", "\xE4\xBD\x90\xE8\x97\xA4"},
                    CharsetCase{"Shift_JIS", "\x8D\xB2\x93\xA1", "\xE4\xBD\x90\xE8\x97\xA4"},
                    CharsetCase{"KOI8-R", "\xE9\xD7\xC1\xCE", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},
                    CharsetCase{"windows-1251", "\xC8\xE2\xE0\xED",
                                "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},
                    CharsetCase{"ISO-8859-2", "\xA3ukasz", "\xC5\x81ukasz"},
                    CharsetCase{"\"ISO-8859-1\"", "Andr\xE9", "Andr\xC3\xA9"},
                    CharsetCase{"GB2312", "\xD5\xC5\xCE\xB0", "\xE5\xBC\xA0\xE4\xBC\x9F"},
                    CharsetCase{"GBK", "\xD5\xC5\xCE\xB0", "\xE5\xBC\xA0\xE4\xBC\x9F"},
                    CharsetCase{"BIG5", "\xB3\xAF", "\xE9\x99\xB3"},
                    CharsetCase{"EUC-KR", "\xB1\xE8", "\xEA\xB9\x80"},
                    CharsetCase{"UTF-8", "J\xC3\xB6rg", "J\xC3\xB6rg"},
                    // Quoted-printable bytes are decoded first, then read in the set.
                    CharsetCase{"SHIFT_JIS;ENCODING=QUOTED-PRINTABLE", "=8D=B2=93=A1",
                                "\xE4\xBD\x90\xE8\x97\xA4"}));

// A set the system does not know is read as Windows-1252 and named in the summary, where that
// can have changed a name that was read.
TEST(VCardReaderTest, AnUnknownCharacterSetFallsBackAndIsCounted) {
    const ContactCards cards =
        readVCards(card("FN;CHARSET=X-NONESUCH:Andr\xE9\r\nBDAY:1969-01-16\r\n") +
                   card("FN;CHARSET=X-NONESUCH:Anna\r\nBDAY:1970-01-01\r\n") +
                   card("FN;CHARSET=X-NONESUCH:Bj\xF6rn\r\nTEL:1\r\n") +
                   card("N;CHARSET=X-NONESUCH:M\xFCller;Emil\r\nBDAY:1971-01-01\r\n"));
    ASSERT_EQ(cards.dates.size(), 3u);
    EXPECT_EQ(cards.dates[0].name, "Andr\xC3\xA9");
    EXPECT_EQ(cards.dates[2].name, "Emil M\xC3\xBCller");
    // Four cards declare the unknown set, but two names are listed. "Anna" is plain ASCII, which
    // the fallback cannot change, and the third card has no date, so its name is not used. A name
    // made from N is listed in its joined form.
    EXPECT_EQ(cards.namesInUnknownCharset,
              (std::vector<std::string>{"Andr\xC3\xA9", "Emil M\xC3\xBCller"}));
}

// Each date is judged alone: a card's readable dates are read beside one that is not.
TEST(VCardReaderTest, DatesThatCannotBeReadAreSkippedWithTheirReason) {
    const ContactCards cards =
        readVCards(card("FN:Bad date\r\nBDAY:1969-02-30\r\nX-ANNIVERSARY:1990-01-01\r\n") +
                   card("FN:Text date\r\nBDAY;VALUE=text:circa 1800\r\n") +
                   card("N:;;;;\r\nBDAY:1969-01-01\r\nitem1.X-ABDATE:1990-01-01\r\n") +
                   card("FN:No date\r\nTEL:123\r\n") + card("FN:Good\r\nBDAY:--1224\r\n") +
                   "BEGIN:VCARD\r\nFN:Cut off\r\nBDAY:1980-01-01\r\n");
    // The first card gives its anniversary although its birthday, 30 February, is refused; the
    // other date comes from the card "Good".
    ASSERT_EQ(cards.dates.size(), 2u);
    EXPECT_EQ(cards.dates[0].name, "Bad date");
    EXPECT_EQ(cards.dates[0].label, "anniversary");
    EXPECT_EQ(cards.dates[1].name, "Good");
    // An N line with nothing between its separators gives no name. Both dates of that card are
    // skipped one by one, hence two entries with an empty name. The last card's date is readable
    // in itself and is skipped because the text ends before the card does.
    const std::vector<std::pair<SkipReason, std::string>> expected{
        {SkipReason::Unreadable, "Bad date"},
        {SkipReason::GivenAsText, "Text date"},
        {SkipReason::WithoutName, ""},
        {SkipReason::WithoutName, ""},
        {SkipReason::CardNotEnded, "Cut off"}};
    // Pairs of reason and name let one comparison check the entries, their order and their number.
    std::vector<std::pair<SkipReason, std::string>> skipped;
    for (const SkippedDate& date : cards.skipped) {
        skipped.emplace_back(date.reason, date.name);
    }
    EXPECT_EQ(skipped, expected);
    // Just the card with no date line at all counts here; one whose dates were all skipped does
    // not.
    EXPECT_EQ(cards.cardsWithoutDate, 1);
    EXPECT_EQ(cards.cards, 6);
}

TEST(VCardReaderTest, ACardInsideACardBelongsToTheOuterOne) {
    // Two cards are nested, one in the other, behind AGENT lines with an empty value; the
    // parameter on the second makes no difference. The END lines therefore have to be matched to
    // their depth: the first closes "Deputy", the second "Assistant", and the BDAY after it
    // belongs to "Boss" again. Taking the first END for that of the outer card would cut "Boss"
    // short before its birthday.
    const ContactCards cards =
        readVCards(card("VERSION:2.1\r\nFN:Boss\r\nAGENT:\r\nBEGIN:VCARD\r\nFN:Assistant\r\n"
                        "AGENT;TYPE=X:\r\nBEGIN:VCARD\r\nFN:Deputy\r\nEND:VCARD\r\n"
                        "BDAY:1980-01-01\r\nEND:VCARD\r\nBDAY:1960-05-05\r\n") +
                   card("FN:Next\r\nBDAY:1970-01-01\r\n"));
    ASSERT_EQ(cards.dates.size(), 2u);
    EXPECT_EQ(cards.dates[0].name, "Boss");
    EXPECT_EQ(cards.dates[0].day, (ContactDay{1960, 5, 5}));
    EXPECT_EQ(cards.dates[1].name, "Next");
    // Nested cards are not counted, so four BEGIN lines make two cards.
    EXPECT_EQ(cards.cards, 2);
    // The birthday inside the nested card is passed over without being reported as skipped.
    EXPECT_TRUE(cards.skipped.empty());
}

struct DamagedCase {
    const char* damaged;  // a card without a proper end, followed by two whole ones
    // 1 if the damaged card has no date, 0 if it has one, which must then be reported as skipped.
    int cardsWithoutDate;
};

class DamagedCardTest : public testing::TestWithParam<DamagedCase> {};

// A card whose end is lost does not swallow the cards after it; its own dates are not trusted.
TEST_P(DamagedCardTest, TheNextCardEndsIt) {
    // Nothing is put between the damaged text and the next card. After a case that ends in
    // "TEL:12" the line reads "TEL:12BEGIN:VCARD", and the new card must be found inside it.
    const ContactCards cards =
        readVCards(GetParam().damaged + card("FN:Anna\r\nBDAY:1969-01-16\r\n") +
                   card("FN:Bob\r\nBDAY:--0302\r\n"));
    ASSERT_EQ(cards.dates.size(), 2u) << GetParam().damaged;
    EXPECT_EQ(cards.dates[0].name, "Anna");
    EXPECT_EQ(cards.dates[1].name, "Bob");
    // The damaged card counts as one beside the two whole ones, also where it holds an agent's
    // card.
    EXPECT_EQ(cards.cards, 3);
    EXPECT_EQ(cards.cardsWithoutDate, GetParam().cardsWithoutDate);
    if (GetParam().cardsWithoutDate == 0) {
        // One entry under the name "Cut" also shows that an unfinished agent's card adds none of
        // its own.
        ASSERT_EQ(cards.skipped.size(), 1u);
        EXPECT_EQ(cards.skipped[0].reason, SkipReason::CardNotEnded);
        EXPECT_EQ(cards.skipped[0].name, "Cut");
    }
}

// "END:VCARD." is no end line because of its dot. In the agent case two cards are open when the
// next BEGIN comes; as no empty AGENT line stands directly before it, it starts a card of its own
// and closes both. In the last case AGENT has a value, so the BEGIN after it is not nested either,
// and "Cut" is left without an end.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedCardTest,
    testing::Values(DamagedCase{"BEGIN:VCARD\r\nFN:Cut\r\nBDAY:1950-01-01\r\nEND:VCARD.\r\n", 0},
                    // A file cut inside a line, and the next export after it.
                    DamagedCase{"BEGIN:VCARD\r\nFN:Cut\r\nBDAY:1950-01-01\r\nTEL:12", 0},
                    DamagedCase{"BEGIN:VCARD\r\nFN:Cut\r\nBDAY:1950-01-01\r\nTE", 0},
                    DamagedCase{"BEGIN:VCARD\nFN:Cut\nTEL:123\n", 1},
                    // An agent's card that loses its end takes its holder with it, and no more.
                    DamagedCase{"BEGIN:VCARD\r\nFN:Cut\r\nBDAY:1950-01-01\r\nAGENT:\r\n"
                                "BEGIN:VCARD\r\nFN:Agent\r\n",
                                0},
                    // Only an empty AGENT line opens an agent's card.
                    DamagedCase{"BEGIN:VCARD\r\nFN:Cut\r\nBDAY:1950-01-01\r\n"
                                "AGENT:http://example.org/x.vcf\r\n",
                                0}));

struct CardCase {
    const char* lines;
    const char* name;  // the name read; nullptr when the date is skipped
};

class CardFormTest : public testing::TestWithParam<CardCase> {};

TEST_P(CardFormTest, ReadsParametersAndEscapes) {
    const ContactCards cards = readVCards(card(GetParam().lines));
    // A refused date must leave exactly one skipped entry, so a card that was lost without a trace
    // fails here.
    if (GetParam().name == nullptr) {
        EXPECT_EQ(cards.dates.size(), 0u) << GetParam().lines;
        ASSERT_EQ(cards.skipped.size(), 1u) << GetParam().lines;
        return;
    }
    ASSERT_EQ(cards.dates.size(), 1u) << GetParam().lines;
    EXPECT_EQ(cards.dates[0].name, GetParam().name) << GetParam().lines;
    // The dates of these cases all lie in January, so the month shows that the value was read from
    // the right place in its line.
    EXPECT_EQ(cards.dates[0].day.month, 1) << GetParam().lines;
}

// A declared set wins even over bytes that are valid UTF-8: as windows-1252, C3 B6 is two
// characters, which become C3 83 and C2 B6. "X-TEXT=VALUE" does not make a date free text, since
// the parameter's name has to be VALUE. An escaped line break becomes a blank in a name, and a
// single backslash at the end of a value stays. In the last case "Smith" starts without a blank,
// so it does not continue the name, and as a line without ":" it is passed over.
INSTANTIATE_TEST_SUITE_P(
    Forms, CardFormTest,
    testing::Values(
        // VALUE=date is a date; VALUE=text, in any case, is free text that names no day.
        CardCase{"FN:A\r\nBDAY;VALUE=DATE:1969-01-16\r\n", "A"},
        CardCase{"FN:A\r\nBDAY;VALUE=date-and-or-time:19690116\r\n", "A"},
        CardCase{"FN:A\r\nBDAY;VALUE=text:1969-01-16\r\n", nullptr},
        CardCase{"FN:A\r\nBDAY;value=Text:1969-01-16\r\n", nullptr},
        CardCase{"FN:A\r\nBDAY;TYPE=WORK;X-TEXT=VALUE:1969-01-16\r\n", "A"},
        // A quoted parameter value may hold ":" and ";" without ending the name or the parameter.
        CardCase{"FN;X-LABEL=\"a:b;c\":Anna\r\nBDAY:1969-01-16\r\n", "Anna"},
        CardCase{"FN:A\r\nBDAY;X-NOTE=\"x;VALUE=text;y\":1969-01-16\r\n", "A"},
        CardCase{"FN;CHARSET=\"UTF-8\":J\xC3\xB6rg\r\nBDAY:1969-01-16\r\n", "J\xC3\xB6rg"},
        CardCase{"FN;CHARSET=windows-1252:J\xC3\xB6rg\r\nBDAY:1969-01-16\r\n",
                 "J\xC3\x83\xC2\xB6rg"},
        // Escapes: "\," "\;" "\\" stand for the character, "\n" and "\N" for a line break.
        CardCase{"FN:A\\,B\\;C\\\\D\\nE\\NF\\,\r\nBDAY:1969-01-16\r\n", "A,B;C\\D E F,"},
        CardCase{"FN:A\\\r\nBDAY:1969-01-16\r\n", "A\\"},
        // N splits at ";" only where it is not escaped.
        CardCase{"N:Smith\\;Jones;Anna;;Dr.;\r\nBDAY:1969-01-16\r\n", "Anna Smith;Jones"},
        CardCase{"N:Smith;Anna\\,Maria\r\nBDAY:1969-01-16\r\n", "Anna,Maria Smith"},
        // A line that ends in "=" is joined to the next only when it is quoted-printable.
        CardCase{"FN:Anna=\r\nBDAY:1969-01-16\r\n", "Anna="},
        CardCase{"FN;ENCODING=QUOTED-PRINTABLE:An=\r\nna\r\nBDAY:1969-01-16\r\n", "Anna"},
        // Folded lines: a blank or a tab at the start continues the line before; the first one
        // is dropped, a second one kept.
        CardCase{"FN:An\r\n na\r\nBDAY:1969-01-16\r\n", "Anna"},
        CardCase{"FN:An\n\tna\nBDAY:1969-\n 01-16\n", "Anna"},
        CardCase{"FN:Anna\r\n  Smith\r\nBDAY:1969-01-16\r\n", "Anna Smith"},
        CardCase{"FN:Anna\r\nSmith\r\nBDAY:1969-01-16\r\n", "Anna"}));

}  // namespace
