#pragma once

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>

// The length of the text's longest beginning that does not end inside a character: the bytes of a
// character whose last bytes have not come yet are left out. Bytes that start no character count
// as whole, so a broken text is never held back for good.
std::size_t wholeUtf8Length(std::string_view text);

// A stream buffer that hands the UTF-8 text written to it on in pieces that end on a whole
// character, for a writer that converts each piece on its own (a console takes UTF-16). A
// character split between two writes waits for its other bytes.
class WholeCharacterBuffer : public std::streambuf {
public:
    // Writes one piece; false when it could not, which fails the stream's write.
    using Writer = std::function<bool(std::string_view)>;

    explicit WholeCharacterBuffer(Writer writer);

protected:
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

private:
    bool writeWholeCharacters();

    Writer m_writer;
    std::string m_pending;
};
