#include "core/uncaughtExceptionHandler.h"

#include "platform/foundation/AtomicFile.h"
#include "support/ScopedTimeZone.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace {

TEST(uncaughtExceptionHandler, WritesOneReportNamedByTheLocalTime) {
    platform::ScopedTimeZone zone("CST-8");
    platform::TestContext context;
    uncaughtExceptionHandler({"std::runtime_error", "disk on fire", {"0 sorvane main", "1 libc start"}});
    bool ok = false;
    const std::string text =
        platform::readWholeFile(context.paths().documents() + "/Crash/2023-11-15-06-13_20_crash.txt", ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(text, "crash报告\nname:std::runtime_error\nreason:\ndisk on fire\ncallStackSymbols:\n"
                    "0 sorvane main\n1 libc start");
}

} // namespace
