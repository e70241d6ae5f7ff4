/*
 * Ends text lines with a bare line feed, without carriage return.
 */
#include "platform/LineEnd.h"

std::string textLineEnd() {
    return "\n";
}
