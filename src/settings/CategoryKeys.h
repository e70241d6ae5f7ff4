#pragma once

#include <map>
#include <string>

class SettingsFile;

// The user categories of the "Category" section: names under the keys 2 up to "Cats". Each
// change is one write of the settings file, so a failed write changes nothing.

// The stored user categories by key number: the keys from 2 up to "Cats" that exist and are
// named by the decimal text the program writes. Only these are read, so a "Cats" far above them
// costs nothing.
std::map<long long, std::string> storedCategories(const SettingsFile& settings);

// Stores name under the key after "Cats" and raises "Cats" to it.
void appendCategoryKey(SettingsFile& settings, const std::string& name);

// Lowers "Cats" by one, removes key and moves each stored key above it down by one, so that the
// keys stay in their order up to "Cats". Keys that do not exist are not written: a gap moves down
// with the keys around it.
void removeCategoryKey(SettingsFile& settings, long long key);
