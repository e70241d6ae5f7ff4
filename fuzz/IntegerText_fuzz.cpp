// The integer reader: any text either gives nothing or an integer that its own decimal text gives
// back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/IntegerText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = tryStrToInt(text);
    if (value && tryStrToInt(std::to_string(*value)) != value) {
        std::abort();
    }
    return 0;
}
