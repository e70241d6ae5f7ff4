// The settings file's own accessor held against the system's profile calls
// (GetPrivateProfileStringA, WritePrivateProfileStringA), which define how such files read.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

#include "ini/PrivateProfile.h"
#include "support/TempDir.h"

namespace {

// What the system's call answers for a key that is not there.
constexpr const char* Missing = "<missing>";

struct Query {
    const char* section;
    const char* key;
};

const Query Queries[] = {{"Main", "Name"}, {"main", "NAME"}, {"s", "k"},
                         {"S", "K"},       {"s", "j"},       {"s", "new"},
                         {"other", "k"},   {"s", "a b"},     {"new section", "k"}};

struct Case {
    const char* name;
    std::string text;
};

const std::vector<Case> Cases = {
    {"plain", "[Main]\r\nName=Anna\r\n[s]\r\nk=v\r\n"},
    {"letter case of names", "[MAIN]\r\nname=x\r\n[S]\r\nK=y\r\n"},
    {"blanks around names and values", "  [s]  \r\n  k  =  v w  \r\n a b = c\r\n"},
    {"quoted value", "[s]\r\nk=\"quoted value\"\r\nj=\"half\r\n"},
    {"quotes inside", "[s]\r\nk=\"a\" b\r\nj=a \"b\"\r\n"},
    {"line feeds only", "[s]\nk=v\nj=w\n"},
    {"no line end at the end", "[s]\r\nk=v"},
    {"first of twin keys", "[s]\r\nk=1\r\nk=2\r\n"},
    {"equals sign in value", "[s]\r\nk=a=b\r\n"},
    {"empty value", "[s]\r\nk=\r\nj= \r\n"},
    {"key without equals sign", "[s]\r\nk\r\nj=w\r\n"},
    {"comment lines", ";[s]\r\n;k=1\r\n[s]\r\n;k=2\r\nk=v ; kept\r\n"},
    {"section without closing bracket", "[s\r\nk=v\r\n[other]\r\nk=w\r\n"},
    {"blank lines", "\r\n\r\n[s]\r\n\r\nk=v\r\n\r\n"},
    {"key before any section", "k=top\r\n[s]\r\nk=v\r\n"},
    {"long value", "[s]\r\nk=" + std::string(3000, 'x') + "\r\n"},
    {"empty file", ""},
};

// The system's reading of a key of the file at path.
std::string systemRead(const std::string& path, const Query& query) {
    std::string value(4096, '\0');
    const DWORD length = ::GetPrivateProfileStringA(query.section, query.key, Missing, value.data(),
                                                    2048, path.c_str());
    value.resize(length);
    return value;
}

std::string ourRead(const PrivateProfile& profile, const Query& query) {
    return profile.readString(query.section, query.key).value_or(Missing);
}

// The system's calls take the folders separated by backslashes.
std::string systemPath(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

class ProfileOracle : public testing::TestWithParam<Case> {
protected:
    TempDir m_dir;
};

TEST_P(ProfileOracle, ReadsEveryKeyAsTheSystemDoes) {
    const std::string path = m_dir.file("read.ini");
    writeWholeFile(path, GetParam().text);
    const PrivateProfile profile(path);
    for (const Query& query : Queries) {
        EXPECT_EQ(ourRead(profile, query), systemRead(systemPath(path), query))
            << "[" << query.section << "] " << query.key;
    }
}

// The same writes through both leave files that the system reads alike, key for key.
TEST_P(ProfileOracle, WritesWhatTheSystemWrites) {
    const std::string ours = m_dir.file("ours.ini");
    const std::string theirs = systemPath(m_dir.file("theirs.ini"));
    writeWholeFile(ours, GetParam().text);
    writeWholeFile(theirs, GetParam().text);
    PrivateProfile profile(ours);
    const Query writes[] = {{"s", "k"}, {"s", "new"}, {"new section", "k"}, {"MAIN", "name"}};
    for (const Query& write : writes) {
        const std::string value = std::string("written ") + write.key;
        profile.writeString(write.section, write.key, value);
        ASSERT_TRUE(
            ::WritePrivateProfileStringA(write.section, write.key, value.c_str(), theirs.c_str()));
    }
    // Wine keeps the last file it read in memory: the reads go through it afresh.
    ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, theirs.c_str());
    for (const Query& query : Queries) {
        EXPECT_EQ(systemRead(systemPath(ours), query), systemRead(theirs, query))
            << "[" << query.section << "] " << query.key;
        EXPECT_EQ(ourRead(profile, query), systemRead(theirs, query))
            << "[" << query.section << "] " << query.key;
    }
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(IniTexts, ProfileOracle, testing::ValuesIn(Cases), caseName);

}  // namespace
