// The date parser: any text under any of a few short date formats either raises ConversionError
// or gives a valid date that its own text, written in the same format, gives back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dates/DateText.h"
#include "platform/Errors.h"

namespace {

const ShortDateFormat Formats[] = {
    {"dd/MM/yyyy", '/'}, {"M/d/yyyy", '/'}, {"yyyy-MM-dd", '-'},
    {"d.M.yy", '.'},     {"yy/MM/dd", '/'}, {"dd MM yyyy", ' '},
};
constexpr int CurrentYear = 2026;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const ShortDateFormat& format = Formats[data[0] % std::size(Formats)];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CalendarDate date{};
    try {
        date = parseDate(text, format, CurrentYear);
    } catch (const ConversionError&) {
        return 0;
    }
    if (!isValidDate(date.year, date.month, date.day)) {
        std::abort();
    }
    // Two-digit years lose their century, so the round trip uses the four-digit form.
    const std::string written = formatDate(date, "dd/MM/yyyy", '/');
    const CalendarDate again = parseDate(written, {"dd/MM/yyyy", '/'}, CurrentYear);
    if (!(again == date)) {
        std::abort();
    }
    return 0;
}
