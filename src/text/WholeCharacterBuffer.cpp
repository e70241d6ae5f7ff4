/*
 * Collects written bytes in m_pending and passes on the longest part that ends on a whole
 * character, keeping the rest for the next write.
 */
#include "text/WholeCharacterBuffer.h"

#include <utility>

#include "text/Utf8.h"

std::size_t wholeUtf8Length(std::string_view text) {
    std::size_t start = text.size();
    // Four continuation bytes are enough to look at, as no character has more than three. For E2
    // 82 the lead is at 0 and needs three bytes, so the length is 0 and both wait.
    while (start > 0 && text.size() - start < 4 && isUtf8ContinuationByte(text[start - 1])) {
        --start;
    }
    if (start == 0) {
        return text.size();
    }
    const std::size_t lead = start - 1;
    const std::size_t length = utf8SequenceLength(static_cast<unsigned char>(text[lead]));
    return length > 1 && lead + length > text.size() ? lead : text.size();
}

WholeCharacterBuffer::WholeCharacterBuffer(Writer writer) : m_writer(std::move(writer)) {}

WholeCharacterBuffer::int_type WholeCharacterBuffer::overflow(int_type character) {
    if (traits_type::eq_int_type(character, traits_type::eof())) {
        return traits_type::not_eof(character);
    }
    m_pending += traits_type::to_char_type(character);
    return writeWholeCharacters() ? character : traits_type::eof();
}

std::streamsize WholeCharacterBuffer::xsputn(const char* text, std::streamsize count) {
    m_pending.append(text, static_cast<std::size_t>(count));
    return writeWholeCharacters() ? count : 0;
}

bool WholeCharacterBuffer::writeWholeCharacters() {
    const std::size_t whole = wholeUtf8Length(m_pending);
    if (whole == 0) {
        return true;
    }
    const bool written = m_writer(std::string_view(m_pending).substr(0, whole));
    // The piece leaves the buffer even when the writer failed, so a later write does not send it
    // again.
    m_pending.erase(0, whole);
    return written;
}
