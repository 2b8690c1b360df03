#include "platform/foundation/linux/SecretCredentialStore.h"

#include "support/LogCapture.h"
#include "support/PrivateKeyring.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kAccount = "13800000000";

} // namespace

// Both halves share one private bus: the process keeps its session bus once it has one. First no keyring
// serves it, then gnome-keyring does.
TEST(SecretCredentialStore, RefusedWithoutAKeyringAndKeptByARealOne) {
    platform::TestContext context;
    test::PrivateKeyring keyring(context.paths().temporary());
    ASSERT_EQ(keyring.error(), "");
    {
        SCOPED_TRACE("no Secret Service on the bus");
        platform::LogCapture log;
        platform::SecretCredentialStore store("sorvane-test");
        EXPECT_FALSE(store.store(kAccount, "s3cret"));
        EXPECT_EQ(store.find(kAccount), std::nullopt);
        EXPECT_FALSE(store.remove(kAccount));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.contains("no keyring available"));
        EXPECT_EQ(log.lines[0].find("s3cret"), std::string::npos);
    }

    ASSERT_EQ(keyring.startService("test keyring password"), "");
    platform::LogCapture log;
    platform::SecretCredentialStore store("sorvane-test");
    EXPECT_EQ(store.find(kAccount), std::nullopt);
    EXPECT_TRUE(store.store(kAccount, "s3cret"));
    EXPECT_EQ(store.find(kAccount), "s3cret");
    // Another value for the account replaces the item; other accounts and other programs keep their own.
    EXPECT_TRUE(store.store(kAccount, "新密码 ✓"));
    EXPECT_EQ(store.find(kAccount), "新密码 ✓");
    EXPECT_TRUE(store.store("alice@example.com", "alice-pw"));
    EXPECT_EQ(platform::SecretCredentialStore("another-program").find(kAccount), std::nullopt);
    EXPECT_TRUE(store.remove(kAccount));
    EXPECT_EQ(store.find(kAccount), std::nullopt);
    EXPECT_EQ(store.find("alice@example.com"), "alice-pw");
    EXPECT_TRUE(store.remove(kAccount)); // nothing left to remove is no failure
    EXPECT_TRUE(log.lines.empty());
}
