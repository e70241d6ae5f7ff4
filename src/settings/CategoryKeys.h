#pragma once

#include <string>

class SettingsFile;

// The user categories of the "Category" section: names under the keys 2 up to "Cats". Each
// change is one write of the settings file, so a failed write changes nothing.

// Stores name under the key after "Cats" and raises "Cats" to it.
void appendCategoryKey(SettingsFile& settings, const std::string& name);

// Lowers "Cats" by one, removes key and moves every key above it down by one, so that the keys
// stay 2 up to "Cats" without a gap.
void removeCategoryKey(SettingsFile& settings, int key);
