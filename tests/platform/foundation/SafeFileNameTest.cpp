/*
 * Checks that any given name is cut down to a single base name, or to empty text with a log line
 * when nothing remains.
 */
#include "platform/foundation/SafeFileName.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Both slash kinds separate folders, and leading dots and control characters go. The limit is 255
// bytes, not characters: 254 letters plus a three-byte character make 257, and the cut drops that
// character whole rather than splitting it.
TEST(SafeFileName, HostileNamesBecomeOneHarmlessBaseName) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"firmware.bin", "firmware.bin"},
        {"../../x", "x"},
        {"/etc/passwd", "passwd"},
        {std::string("a\0b", 3), "ab"},
        {"..\\..\\windows\\evil.exe", "evil.exe"},
        {".hidden", "hidden"},
        {"ota\n.bin", "ota.bin"},
        {"固件 v2.bin", "固件 v2.bin"},
        {std::string(300, 'a'), std::string(255, 'a')},
        {std::string(254, 'a') + "固", std::string(254, 'a')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::safeBaseName(c.input), c.expected) << c.input;
}

TEST(SafeFileName, NothingUsableIsReported) {
    for (const std::string name : {"", "..", "/", "dir/", "...", "\x01\x02"}) {
        // A new capture for each name, so a line logged for an earlier one cannot satisfy the
        // check.
        platform::LogCapture log;
        EXPECT_EQ(platform::safeBaseName(name), "") << name;
        EXPECT_TRUE(log.contains("no usable base name"));
    }
}

} // namespace
