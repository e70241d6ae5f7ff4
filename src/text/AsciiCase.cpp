/*
 * Maps one ASCII letter range onto the other by a fixed shift of 32 up or down; bytes outside that
 * range, UTF-8 sequences included, pass unchanged.
 */
#include "text/AsciiCase.h"

namespace {

std::string shiftedLetters(std::string_view text, char first, char last, int shift) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= first && c <= last) {
            c = static_cast<char>(c + shift);
        }
    }
    return shifted;
}

}  // namespace

std::string asciiLowered(std::string_view text) {
    return shiftedLetters(text, 'A', 'Z', 'a' - 'A');
}

std::string asciiUppered(std::string_view text) {
    return shiftedLetters(text, 'a', 'z', 'A' - 'a');
}
