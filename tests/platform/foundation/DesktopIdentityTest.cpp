/*
 * Checks how a program's path decides its desktop identity and how that path is written on an
 * entry's Exec line. A temporary installation tree supplies the layout: the program's path lies in
 * usr/bin and the entry, when there is one, in usr/share/applications beside it. Finding the entry
 * file selects the installed id; otherwise the id gets a suffix.
 */
#include "platform/foundation/DesktopIdentity.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kId = "com.sorvane.companion";

struct Tree {
    // The process id keeps test processes running at the same time apart. Tests within one process
    // share the path, so a tree must be gone before the next one is made.
    Tree() : root(fs::temp_directory_path() / ("sorvane-identity-" + std::to_string(::getpid()))) {
        fs::create_directories(root / "usr/bin");
    }
    ~Tree() {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void installEntry() const {
        fs::create_directories(root / "usr/share/applications");
        std::ofstream(root / "usr/share/applications" / (std::string(kId) + ".desktop"))
            << "[Desktop Entry]\n";
    }
    // Just a path: no file is created there, so the identity has to follow from the path and the
    // entry.
    std::string program() const { return (root / "usr/bin/sorvane").string(); }
    const fs::path root;
};

TEST(DesktopIdentity, InstalledProgramTakesTheInstalledId) {
    const Tree tree;
    tree.installEntry();
    const auto identity = platform::DesktopIdentity::of(tree.program(), kId);
    EXPECT_TRUE(identity.installed);
    EXPECT_EQ(identity.id, kId);
    EXPECT_EQ(identity.fileName(), "com.sorvane.companion.desktop");
    EXPECT_EQ(identity.exec, tree.program());
}

// A build tree has no entry beside it; nor has a program whose folder holds a folder of that name.
TEST(DesktopIdentity, SourceTreeBuildHasAnIdOfItsOwn) {
    const Tree tree;
    // A folder with the entry's exact name shows that existence is not enough; the entry has to be
    // a file.
    fs::create_directories(tree.root / "usr/share/applications" / (std::string(kId) + ".desktop"));
    const auto identity = platform::DesktopIdentity::of(tree.program(), kId);
    EXPECT_FALSE(identity.installed);
    EXPECT_EQ(identity.id, "com.sorvane.companion.Devel");
    EXPECT_EQ(identity.fileName(), "com.sorvane.companion.Devel.desktop");
}

TEST(DesktopIdentity, RunningProgramIsThisTestOutsideAnyInstallation) {
    const auto identity = platform::DesktopIdentity::ofRunningProgram(kId);
    EXPECT_FALSE(identity.installed);
    EXPECT_EQ(identity.exec, platform::DesktopIdentity::execArgument(fs::read_symlink("/proc/self/exe")));
}

// Two layers of escaping apply. Inside quotes a backslash goes before a quote, backtick, dollar
// sign or backslash, and then the entry's own string syntax doubles that backslash. One backslash
// in a path thus becomes two, then four. A percent sign is doubled without needing quotes, and an
// empty argument must still appear as a pair of quotes.
TEST(DesktopIdentity, ExecArgumentsAreQuotedByTheEntryRules) {
    const struct {
        const char* argument;
        const char* line;
    } cases[] = {
        {"/usr/bin/sorvane", "/usr/bin/sorvane"},
        {"/home/a b/sorvane", "\"/home/a b/sorvane\""},
        {"/opt/100%/sorvane", "/opt/100%%/sorvane"},
        {"/opt/it's/sorvane", "\"/opt/it's/sorvane\""},
        {"/opt/$HOME/sorvane", "\"/opt/\\\\$HOME/sorvane\""},
        {"/opt/say \"hi\"/sorvane", "\"/opt/say \\\\\"hi\\\\\"/sorvane\""},
        {"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\""},
        {"/opt/`cmd`", "\"/opt/\\\\`cmd\\\\`\""},
        {"/opt/new\nline", "\"/opt/new\\nline\""},
        {"", "\"\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::DesktopIdentity::execArgument(c.argument), c.line) << c.argument;
}

} // namespace
