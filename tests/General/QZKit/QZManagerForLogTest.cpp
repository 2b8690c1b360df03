#include "General/QZKit/QZManagerForLog.h"

#include "General/QZKit/QZConsoleLogFormatter.h"
#include "General/QZKit/QZFileLogFormatter.h"
#include "platform/foundation/AtomicFile.h"
#include "support/ScopedTimeZone.h"
#include "support/TestContext.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <spdlog/details/log_msg.h>

namespace {

spdlog::details::log_msg message(spdlog::level::level_enum level) {
    spdlog::details::log_msg m(spdlog::source_loc{"/src/device/usb/HIDDevice.cpp", 42, "openHIDDevice"},
                               "QZLog", level, "receiver opened");
    m.time = std::chrono::system_clock::time_point(std::chrono::milliseconds(1'700'000'000'250));
    return m;
}

std::string formatted(spdlog::formatter& formatter, spdlog::level::level_enum level) {
    spdlog::memory_buf_t line;
    formatter.format(message(level), line);
    return std::string(line.data(), line.size());
}

TEST(QZManagerForLog, LinesCarryTheLevelLetterAndTheSource) {
    platform::ScopedTimeZone zone("CST-8");
    QZConsoleLogFormatter console;
    QZFileLogFormatter file;
    const std::pair<spdlog::level::level_enum, const char*> letters[] = {
        {spdlog::level::err, "❌"},   {spdlog::level::warn, "W"},  {spdlog::level::info, "I"},
        {spdlog::level::debug, "D"}, {spdlog::level::trace, "V"}, {spdlog::level::critical, "V"}};
    for (const auto& [level, letter] : letters) {
        const std::string tail = std::string(" ● 42 ● ") + letter + "] openHIDDevice ● receiver opened\n";
        EXPECT_EQ(formatted(console, level), "[HIDDevice.cpp" + tail);
        EXPECT_EQ(formatted(file, level), "[2023-11-15 06:13:20.250 ● HIDDevice.cpp" + tail);
    }
}

TEST(QZManagerForLog, FoldersLiveInTheCachesUnderTheBundleIdentifier) {
    platform::TestContext context;
    const std::string root = context.paths().caches() + "/com.sorvane.companion/QZLogs";
    EXPECT_EQ(QZManagerForLog::rootLogDirectory(), root);
    EXPECT_EQ(QZManagerForLog::defaultLogDirectory(), root + "/Default");
    EXPECT_EQ(QZManagerForLog::logDirectoryWithName("voice"), root + "/voice");
    EXPECT_EQ(QZManagerForLog::logDirectoryWithName(""), std::nullopt);
    EXPECT_EQ(QZManagerForLog::logWithName(""), nullptr);
}

TEST(QZManagerForLog, ANamedLogAnnouncesItselfInItsFolder) {
    platform::TestContext context;
    auto log = QZManagerForLog::logWithName("voice");
    ASSERT_TRUE(log);
    log->flush();
    bool ok = false;
    const std::string text =
        platform::readWholeFile(*QZManagerForLog::logDirectoryWithName("voice") + "/voice.log", ok);
    EXPECT_NE(text.find("● I] "), std::string::npos) << text;
    EXPECT_NE(text.find("🚀 com.sorvane.companion(1.0.0)[1] 启动 QZLog(voice)..."), std::string::npos) << text;
}

} // namespace
