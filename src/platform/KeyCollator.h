#pragma once

#include <memory>
#include <string>

#include "text/TextOrder.h"

// Compares sort keys by the collation of the user's locale with letter case ignored. Texts that
// differ only in case are equal; the empty text comes before any other.
class KeyCollator : public TextOrder {
public:
    KeyCollator();
    ~KeyCollator() override;
    KeyCollator(const KeyCollator&) = delete;
    KeyCollator& operator=(const KeyCollator&) = delete;

    int compare(const std::string& a, const std::string& b) const override;
    std::string sortKey(const std::string& text) const override;
    // Texts of digits, blanks and the date separators "-", "." and "/", when the locale orders
    // these characters as their bytes are ordered (checked when the collator is made).
    bool ordersAsBytes(const std::string& text) const override;
    // When the locale orders ASCII letters, digits and blanks as their lowered bytes are ordered
    // (checked when the collation is loaded).
    bool ordersPlainTextAsLoweredBytes() const override;
    // Answered without loading the collation where the locale's digits are known to rank by
    // their values.
    bool ordersDateKeysAsBytes() const override;

private:
    bool dateCharactersOrderAsBytes() const;

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Whether two texts are equal when letter case is ignored (the lookup of the category lists).
bool equalIgnoringCase(const std::string& a, const std::string& b);
