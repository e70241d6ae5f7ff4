/*
 * Checks which symbolic links may be followed when a file is replaced or required to be the user's
 * own. The first test hands mayFollowLink plain numbers, so it needs neither files nor root. The
 * others build real links in temporary folders and run replaceFileWith, followedLinkTarget and
 * requireOwnDataFile on them. Where a link must belong to somebody else, the test creates it as
 * root and gives it away with lchown, and is skipped for other users.
 */
#include "platform/LinkFollowing.h"
#include "platform/posix/LinkRule.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileReplace.h"
#include "support/TempDir.h"

namespace {

// Another user, played by root giving links and folders away.
constexpr uid_t OtherUser = 65534;

// One setup of owners and mode, with the answer expected of a replace. The test of
// requireOwnDataFile looks at linkOwner alone, because its rule is stricter.
struct RuleCase {
    const char* name;
    uid_t linkOwner;
    uid_t folderOwner;
    mode_t folderMode;
    bool followed;
};

void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

// The table passes this number to mayFollowLink as the user. On disk owner() turns it into the
// effective user, which is 0 there since the test is skipped otherwise.
constexpr uid_t Me = 1000;

TEST(MayFollowLink, TheUsersLinksAndLinksOfTheOwnerOfAFolderNobodyElseWrites) {
    // A link that is not the user's passes only if it belongs to the folder's owner and the mode
    // has no write bit of 022. So 0755 & 022 is 0 and passes, while 0720 & 022 is 020 and is
    // refused. The sticky bit changes nothing: 01755 passes, 01777 does not.
    const RuleCase cases[] = {
        {"mine in a shared sticky folder", Me, 0, 01777, true},
        {"mine in another's private folder", Me, OtherUser, 0700, true},
        {"another's in my folder", OtherUser, Me, 0700, false},
        {"the folder owner's, folder 0755", OtherUser, OtherUser, 0755, true},
        {"the folder owner's, sticky but unwritable", OtherUser, OtherUser, 01755, true},
        {"the folder owner's, group may write", OtherUser, OtherUser, 0775, false},
        {"the folder owner's, group may only write", OtherUser, OtherUser, 0720, false},
        {"the folder owner's, others may write", OtherUser, OtherUser, 0757, false},
        {"the folder owner's, sticky and world-writable", OtherUser, OtherUser, 01777, false},
        {"a third user's in another's folder", 2000, OtherUser, 0755, false},
    };
    for (const RuleCase& c : cases) {
        EXPECT_EQ(mayFollowLink(c.linkOwner, c.folderOwner, c.folderMode, Me), c.followed)
            << c.name;
    }
}

// A link at "shared/Tervalo.INI" to a victim file, with the link and its folder given to the
// owners of the case. Needs root to give them away.
class PlantedLinkTest : public testing::TestWithParam<RuleCase> {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "needs root to give links to another user";
        }
        std::filesystem::create_directory(m_folder);
        writeWholeFile(m_victim, "victim");
        std::filesystem::create_symlink(m_victim, m_link);
        // lchown changes the link itself, where chown would follow it and give away the victim.
        // The -1 leaves the group alone.
        ASSERT_EQ(::lchown(m_link.c_str(), owner(GetParam().linkOwner), -1), 0);
        ASSERT_EQ(::chown(m_folder.c_str(), owner(GetParam().folderOwner), -1), 0);
        // The umask may have cut the mode at creation. chmod ignores it, so a case like 0757
        // really gets its write bit for others.
        ASSERT_EQ(::chmod(m_folder.c_str(), GetParam().folderMode), 0);
    }

    // The case's owners with Me played by the user running the test.
    static uid_t owner(uid_t caseOwner) { return caseOwner == Me ? ::geteuid() : caseOwner; }

    // The order matters: m_folder is built from m_dir, and m_link from m_folder. The victim lives
    // in a temporary folder of its own, which the owners and mode of the case do not touch.
    TempDir m_dir;
    TempDir m_elsewhere;
    std::string m_folder = m_dir.file("shared");
    std::string m_link = m_folder + "/Tervalo.INI";
    std::string m_victim = m_elsewhere.file("victim");
};

TEST_P(PlantedLinkTest, AReplaceWritesThroughTheLinkOnlyWhenTheRuleAllowsIt) {
    const std::string refusal = "Cannot follow \"" + m_link + "\": it is a link that is not yours";
    try {
        replaceFileWith(m_link, m_link + ".new", "replaced");
        EXPECT_TRUE(GetParam().followed);
        EXPECT_EQ(readWholeFile(m_victim), "replaced");
    } catch (const FileError& error) {
        EXPECT_FALSE(GetParam().followed) << error.what();
        EXPECT_EQ(error.what(), refusal);
        EXPECT_EQ(readWholeFile(m_victim), "victim");
    }
    // Whether written through or refused, the link stays a link: a replace must not put a plain
    // file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(m_link));
}

TEST_P(PlantedLinkTest, ADataFileMayBeALinkOfTheUsersOnly) {
    // FolderOwners shows the difference from a replace: another user's link in that user's 0755
    // folder is written through, yet refused as a data file.
    const bool mine = GetParam().linkOwner == Me;
    if (mine) {
        EXPECT_NO_THROW(requireOwnDataFile(m_link));
    } else {
        EXPECT_THROW(requireOwnDataFile(m_link), FileError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Owners, PlantedLinkTest,
    testing::Values(RuleCase{"MineInSharedStickyFolder", Me, OtherUser, 01777, true},
                    RuleCase{"OthersInMyFolder", OtherUser, Me, 0700, false},
                    RuleCase{"FolderOwners", OtherUser, OtherUser, 0755, true},
                    RuleCase{"FolderOwnersGroupWritable", OtherUser, OtherUser, 02775, false},
                    RuleCase{"FolderOwnersOthersWritable", OtherUser, OtherUser, 0757, false},
                    RuleCase{"FolderOwnersSticky", OtherUser, OtherUser, 01777, false}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(FollowedLinkTarget, EveryLinkOnTheWayIsChecked) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give links to another user";
    }
    TempDir dir;
    const std::string shared = dir.file("shared");
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    writeWholeFile(dir.file("victim"), "victim");
    std::filesystem::create_symlink(dir.file("victim"), shared + "/planted");
    ASSERT_EQ(::lchown((shared + "/planted").c_str(), OtherUser, -1), 0);
    // The user's own link leads to the planted one, so checking only the first link would let this
    // path pass.
    std::filesystem::create_symlink(shared + "/planted", dir.file("Tervalo.INI"));

    EXPECT_THROW(followedLinkTarget(dir.file("Tervalo.INI")), FileError);
    EXPECT_THROW(requireOwnDataFile(dir.file("Tervalo.INI")), FileError);
    ASSERT_EQ(::lchown((shared + "/planted").c_str(), 0, -1), 0);
    EXPECT_EQ(followedLinkTarget(dir.file("Tervalo.INI")), dir.file("victim"));
    EXPECT_NO_THROW(requireOwnDataFile(dir.file("Tervalo.INI")));
}

// The user's own links in the folders of a path, relative ones and ".." after them included, lead
// where the system would go.
TEST(FollowedLinkTarget, LinksInTheFoldersOfThePathAreFollowed) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("real/inner"));
    writeWholeFile(dir.file("real/inner/file"), "x");
    std::filesystem::create_directory_symlink("real/inner", dir.file("short"));
    std::filesystem::create_directory_symlink(dir.file("real"), dir.file("real/inner/up"));
    const std::string expected = dir.file("real/inner/file");
    // Each ".." applies to the folder a link leads to, not to the text before it.
    // "short/../inner/file" goes to real/inner, up to real, then down to real/inner/file; striking
    // out "short/.." as text would look for inner/file, which does not exist.
    for (const std::string& path :
         {dir.file("short/file"), dir.file("short/./file"), dir.file("short/../inner/file"),
          dir.file("short/up/inner/file"), dir.file("short/up/../real/inner/file")}) {
        EXPECT_EQ(followedLinkTarget(path), expected) << path;
        EXPECT_EQ(readWholeFile(followedLinkTarget(path)), "x") << path;
    }
    // This link leads to itself, so following it has to end in an error rather than go on forever.
    std::filesystem::create_directory_symlink("loop", dir.file("loop"));
    EXPECT_THROW(followedLinkTarget(dir.file("loop/file")), FileError);
}

// The victim's folder reached through a link that another user planted in a sticky folder open
// to everyone, as in /tmp: "shared/cals -> victim folder". Needs root to play the other user.
TEST(FollowedLinkTarget, ALinkOfAnotherUserInTheMiddleOfThePathIsRefused) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give links to another user";
    }
    TempDir dir;
    TempDir victimFolder;
    writeWholeFile(victimFolder.file("work.ics"), "victim");
    const std::string shared = dir.file("shared");
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string planted = shared + "/cals";
    std::filesystem::create_directory_symlink(victimFolder.path(), planted);
    const std::string target = planted + "/work.ics";

    // The user's own link there is followed.
    EXPECT_EQ(followedLinkTarget(target), victimFolder.file("work.ics"));
    ASSERT_EQ(::lchown(planted.c_str(), OtherUser, -1), 0);
    const std::string refusal = "Cannot follow \"" + planted + "\": it is a link that is not yours";
    // All three uses must fail with the same message, which names the planted link in the middle
    // and not the whole path that was asked for.
    for (const auto& use : std::initializer_list<std::function<void()>>{
             [&] { followedLinkTarget(target); },
             [&] { replaceFileWith(target, target + ".part", "replaced"); },
             [&] { requireOwnDataFile(target); }}) {
        try {
            use();
            ADD_FAILURE() << "followed";
        } catch (const FileError& error) {
            EXPECT_EQ(error.what(), refusal);
        }
    }
    EXPECT_EQ(readWholeFile(victimFolder.file("work.ics")), "victim");
    // The ".part" name also runs through the planted link, so a scratch file made before the check
    // would show up in the victim's folder.
    EXPECT_EQ(filesIn(victimFolder.path()), std::vector<std::string>{"work.ics"});
}

TEST(FollowedLinkTarget, APlainOrMissingFileIsItself) {
    TempDir dir;
    writeWholeFile(dir.file("plain"), "x");
    EXPECT_EQ(followedLinkTarget(dir.file("plain")), dir.file("plain"));
    // A missing file is no error: its path comes back unchanged.
    EXPECT_EQ(followedLinkTarget(dir.file("missing")), dir.file("missing"));
    EXPECT_NO_THROW(requireOwnDataFile(dir.file("plain")));
    EXPECT_NO_THROW(requireOwnDataFile(dir.file("missing")));
}

}  // namespace
