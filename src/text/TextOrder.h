#pragma once

#include <string>
#include <string_view>

// A blank, an ASCII digit or an ASCII letter: the characters of most names, which most locales
// order as their lowered bytes.
constexpr bool isPlainCharacter(char c) {
    return c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// An order of texts, as the grid sorts a column by it.
class TextOrder {
public:
    virtual ~TextOrder() = default;

    // Less than 0, 0 or greater than 0 as a sorts before, with or after b.
    virtual int compare(const std::string& a, const std::string& b) const = 0;
    // The text's sort key: two keys compare byte by byte as compare() orders their texts, so a
    // sort of many texts can make each key once instead of ordering at every comparison.
    virtual std::string sortKey(const std::string& text) const = 0;
    // Whether the text is one of those that this order ranks exactly as their bytes compare (so
    // two such texts need neither a key nor the full comparison).
    virtual bool ordersAsBytes(const std::string& text) const = 0;
    // Whether this order ranks texts of plain characters only (isPlainCharacter) exactly as their
    // bytes compare once the ASCII capitals are lowered (so a sort of such texts needs no
    // collation at all).
    virtual bool ordersPlainTextAsLoweredBytes() const { return false; }
    // Whether date keys (digits with hyphens at fixed places: "yyyy-mm-dd", "mm-dd", "dd") of
    // one shape rank as their bytes compare, so a sort by such a key may compare numbers.
    virtual bool ordersDateKeysAsBytes() const { return ordersAsBytes("-0123456789"); }
};
