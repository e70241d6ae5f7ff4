#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What becomes of a name typed for a new category.
enum class NameVerdict {
    Ignore,        // blank: nothing happens, nothing is said
    Duplicate,     // a list item has the same text, letter case ignored
    HasSeparator,  // holds "|", which separates the parts of a record's DateInfo
    TooLong,       // would not fit a record beside the longest date text and a colour index
    Accept,
};

struct NewCategoryName {
    NameVerdict verdict;
    // The name to store: as typed, with a first letter a to z made a capital.
    std::string name;
};

// Judges a typed name against the add/edit dialog's category list. longestDateText is the byte
// length of the longest date text the short date format writes.
NewCategoryName checkNewCategoryName(const std::string& typed,
                                     const std::vector<std::string>& existing,
                                     std::size_t longestDateText);

// The longest category name, in bytes, that a record stores whole beside a date text of
// longestDateText bytes: DateInfo is date text, "|", two digits, "|", category.
std::size_t longestCategoryName(std::size_t longestDateText);

// The message a refused name is answered with; empty for a name that is ignored or accepted.
std::string refusalMessage(NameVerdict verdict, std::size_t longestName);

// Whether the category of this list text may be deleted: not "All" nor "Personal".
bool isDeletableCategory(const std::string& text);
