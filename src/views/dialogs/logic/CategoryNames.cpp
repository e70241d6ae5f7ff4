/*
 * Judges a typed category name and words the answer to a refused one. checkNewCategoryName takes
 * the longest date text and works out the byte limit through longestCategoryName; refusalMessage
 * wants that limit itself, so its caller has to supply it for TooLong. Nothing here changes the
 * category list: the caller acts on the verdict.
 */
#include "views/dialogs/logic/CategoryNames.h"

#include "store/ReminderLoader.h"
#include "store/ReminderRecord.h"
#include "store/ReminderTable.h"
#include "text/UiText.h"
#include "views/main/logic/CategoryList.h"

namespace {

// "|" + two-digit colour index + "|"
constexpr std::size_t ColourPartBytes = 4;

}  // namespace

std::size_t longestCategoryName(std::size_t longestDateText) {
    // A 10-byte date text takes 14 bytes with the colour part. The comparison below comes before
    // the subtraction because an unsigned difference would wrap to a huge limit.
    const std::size_t used = longestDateText + ColourPartBytes;
    return used < DateInfoCapacity ? DateInfoCapacity - used : 0;
}

NewCategoryName checkNewCategoryName(const std::string& typed,
                                     const std::vector<std::string>& existing,
                                     std::size_t longestDateText) {
    // Rules out an empty string too, which name.front() below relies on.
    if (trimmed(typed).empty()) {
        return {NameVerdict::Ignore, {}};
    }
    if (findCategoryExact(existing, typed) >= 0) {
        return {NameVerdict::Duplicate, {}};
    }
    std::string name = typed;
    // Works on plain ASCII letters: "garden" becomes "Garden", while a leading blank or an
    // accented letter stays as typed.
    if (name.front() >= 'a' && name.front() <= 'z') {
        name.front() = static_cast<char>(name.front() - 'a' + 'A');
    }
    if (name.find('|') != std::string::npos) {
        return {NameVerdict::HasSeparator, name};
    }
    if (name.size() > longestCategoryName(longestDateText)) {
        return {NameVerdict::TooLong, name};
    }
    return {NameVerdict::Accept, name};
}

std::string refusalMessage(NameVerdict verdict, std::size_t longestName) {
    switch (verdict) {
        case NameVerdict::Duplicate:
            return uiText("CategoryNames",
                          "A category with same name already exists,\rso it won't be added to "
                          "category list.");
        case NameVerdict::HasSeparator:
            return uiText("CategoryNames",
                          "A category name cannot contain the character \"|\",\rso it won't be "
                          "added to category list.");
        case NameVerdict::TooLong:
            return withArguments(
                uiText("CategoryNames",
                       "A category name is stored with each reminder in at most %1 characters "
                       "(fewer with accented letters),\rso it won't be added to category list."),
                {std::to_string(longestName)});
        case NameVerdict::Ignore:
        case NameVerdict::Accept:
            break;
    }
    return {};
}

bool isDeletableCategory(const std::string& text) {
    return text != AllCategories && text != PersonalCategory;
}
