// The executor against a recording workspace, pasteboard and key poster: which kinds count as run, what
// each kind opens, presses or pastes, and how an address is completed and encoded.
#include "voice/SVCmdService.h"

#include "voice/CommandRunBed.h"

#include <gtest/gtest.h>

namespace {

using voicetest::CommandRunBed;

// Any string makes a present target, the empty one included. Only std::nullopt counts as absent.
bool run(const std::optional<std::string>& target, const std::string& kind) {
    return SVCmdService::sharedInstance().openFileWithCmdPath(target, kind);
}

TEST(SVCmdService, AnAbsentTargetRunsNothingWhateverTheKind) {
    CommandRunBed bed;
    // The list also holds an empty kind and "phrase", so the refusal cannot depend on the kind
    // being one that opens something.
    for (const char* kind : {"file", "folder", "website", "shortcuts", "text", "", "phrase"})
        EXPECT_FALSE(run(std::nullopt, kind)) << kind;
    EXPECT_TRUE(bed.workspace.openedURLs.empty());
    EXPECT_TRUE(bed.workspace.openedFiles.empty());
    EXPECT_TRUE(bed.keys.posts().empty());
}

TEST(SVCmdService, FilesAndFoldersOpenTheLocationStoredUnderTheTarget) {
    CommandRunBed bed;
    // The target handed to the service is this key, not the path itself; the service looks the
    // location up under it.
    const std::string key = bed.storeLocation(bed.folder);
    EXPECT_TRUE(run(key, "folder"));
    EXPECT_TRUE(run(key, "file"));
    // The editor stores a folder's path with its closing slash.
    EXPECT_EQ(bed.workspace.openedFiles, (std::vector<std::string>{bed.folder + "/", bed.folder + "/"}));
}

// The result tells whether a stored location was found, not whether anything opened. An unknown
// key gives false, while a known key whose folder is gone gives true with nothing opened.
TEST(SVCmdService, NothingStoredIsNotRunAndAGoneLocationIsRunWithoutOpening) {
    CommandRunBed bed;
    EXPECT_FALSE(run("file:///nowhere/a.txt", "file"));
    const std::string key = bed.storeLocation(bed.folder);
    // Removed after the location was stored, so the lookup still succeeds and only the opening has
    // nothing to work on.
    std::filesystem::remove_all(bed.folder);
    EXPECT_TRUE(run(key, "folder"));
    EXPECT_TRUE(bed.workspace.openedFiles.empty());
}

// An existing %20 stays as it is and does not become %2520. The first # starts the fragment, so a
// second one inside it is written as %23.
TEST(SVCmdService, AddressesGetASchemeAndKeepTheirEscapesAndFragment) {
    const struct {
        const char* target;
        const char* opened;
    } cases[] = {
        {"example.com/a b", "http://example.com/a%20b"},
        // The scheme test is exact: capitals get a scheme in front.
        {"HTTPS://example.com", "http://HTTPS://example.com"},
        {"https://example.com/?q=a&b=1", "https://example.com/?q=a&b=1"},
        {"https://example.com/a%20b#part", "https://example.com/a%20b#part"},
        {"https://example.com/#a#b", "https://example.com/#a%23b"},
        {"https://example.com/中", "https://example.com/%E4%B8%AD"},
    };
    for (const auto& c : cases) {
        // A fresh bed for each address, so the list of opened URLs holds this one alone.
        CommandRunBed bed;
        EXPECT_TRUE(run(c.target, "website"));
        EXPECT_EQ(bed.workspace.openedURLs, (std::vector<std::string>{c.opened})) << c.target;
    }
}

TEST(SVCmdService, AShortcutIsPressedWithItsModifiers) {
    CommandRunBed bed;
    EXPECT_TRUE(run(R"({"keyCode":35,"modifierFlagsString":"⌘","modifierFlags":1048576})", "shortcuts"));
    ASSERT_FALSE(bed.keys.posts().empty());
    // 1048576 in the stored text is 0x100000 here: the flags reach the key event unchanged.
    EXPECT_EQ(bed.keys.posts().front(), (platform::FakeKeyPoster::Post{35, true, 0x100000}));
}

TEST(SVCmdService, TextIsPastedAndAnEmptyTextStillClearsThePasteboard) {
    CommandRunBed bed;
    EXPECT_TRUE(run("你好", "text"));
    EXPECT_EQ(bed.pasteboard.firstString(), "你好");
    EXPECT_TRUE(run("", "text"));
    // Compares with the old text and not with an empty one, so a pasteboard holding nothing passes
    // as well as one holding an empty string.
    EXPECT_NE(bed.pasteboard.firstString(), std::optional<std::string>("你好"));
    // Counts the posts of both runs together, as the poster is not reset between them.
    EXPECT_EQ(bed.keys.posts().size(), 4u);
}

} // namespace
