/*
 * Splits a time into UTC fields; Microsoft's gmtime_s takes the result first.
 */
#include "platform/UniversalTime.h"

std::tm universalTime(std::time_t moment) {
    std::tm fields{};
    gmtime_s(&fields, &moment);
    return fields;
}
