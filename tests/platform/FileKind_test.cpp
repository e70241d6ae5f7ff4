/*
 * Checks, on real entries in a temporary folder, how a path is classified and whether writes
 * through two paths land in one file. Both tests share the fixture's entries and expect links to
 * be followed.
 */
#include "platform/FileKind.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "support/TempDir.h"

namespace {

class FileKindTest : public testing::Test {
protected:
    // "list" must exist before the hard link is made, while a symbolic link may name nothing. Link
    // targets are relative to the folder, so "dangling" leads to its "gone", which is never
    // created.
    FileKindTest() {
        writeWholeFile(m_folder.file("list"), "records");
        // Equal bytes in a separate file, so matching content alone must not count as the same
        // file.
        writeWholeFile(m_folder.file("copy"), "records");
        ::symlink("list", m_folder.file("link").c_str());
        ::link(m_folder.file("list").c_str(), m_folder.file("hard").c_str());
        ::symlink("gone", m_folder.file("dangling").c_str());
        ::mkfifo(m_folder.file("fifo").c_str(), 0600);
        ::mkdir(m_folder.file("sub").c_str(), 0700);
    }

    TempDir m_folder;
};

TEST_F(FileKindTest, KindsFollowLinks) {
    EXPECT_EQ(fileKind(m_folder.file("list")), FileKind::Regular);
    EXPECT_EQ(fileKind(m_folder.file("link")), FileKind::Regular);
    EXPECT_EQ(fileKind(m_folder.file("gone")), FileKind::Missing);
    // The link itself exists, but its target decides.
    EXPECT_EQ(fileKind(m_folder.file("dangling")), FileKind::Missing);
    EXPECT_EQ(fileKind(m_folder.file("fifo")), FileKind::Other);
    EXPECT_EQ(fileKind(m_folder.path()), FileKind::Other);
    EXPECT_EQ(fileKind("/dev/null"), FileKind::Other);
}

TEST_F(FileKindTest, TheSameFileWhateverThePathSays) {
    const std::string list = m_folder.file("list");
    struct Case {
        std::string path;
        std::string other;
        bool same;
    };
    // "./list" relies on path() ending in a slash: "/tmp/x/" gives "/tmp/x/./list".
    for (const Case& c : {
             Case{list, list, true},
             Case{m_folder.file("link"), list, true},
             Case{m_folder.file("hard"), list, true},
             Case{m_folder.path() + "./list", list, true},
             Case{m_folder.file("copy"), list, false},
             // Files that do not exist yet: the name a replace would create.
             Case{m_folder.file("gone"), m_folder.path() + "./gone", true},
             Case{m_folder.file("dangling"), m_folder.file("gone"), true},
             Case{m_folder.file("gone"), m_folder.file("gone2"), false},
             Case{m_folder.file("gone"), m_folder.file("sub/gone"), false},
             Case{m_folder.file("gone"), list, false},
         }) {
        // Asked both ways round, since the answer must not depend on which path is the link.
        EXPECT_EQ(writesSameFile(c.path, c.other), c.same) << c.path << " and " << c.other;
        EXPECT_EQ(writesSameFile(c.other, c.path), c.same) << c.other << " and " << c.path;
    }
}

}  // namespace
