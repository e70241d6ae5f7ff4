#pragma once

#include <memory>
#include <string>

// Compares sort keys by the collation of the user's locale with letter case ignored. Texts that
// differ only in case are equal; the empty text comes before any other.
class KeyCollator {
public:
    KeyCollator();
    ~KeyCollator();
    KeyCollator(const KeyCollator&) = delete;
    KeyCollator& operator=(const KeyCollator&) = delete;

    // Less than 0, 0 or greater than 0 as a sorts before, with or after b.
    int compare(const std::string& a, const std::string& b) const;
    // The text's sort key: two keys compare byte by byte as compare() orders their texts, so a
    // sort computes each key once instead of collating at every comparison.
    std::string sortKey(const std::string& text) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Whether two texts are equal when letter case is ignored (the lookup of the category lists).
bool equalIgnoringCase(const std::string& a, const std::string& b);
