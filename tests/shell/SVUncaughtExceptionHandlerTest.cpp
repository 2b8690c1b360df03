#include "shell/SVUncaughtExceptionHandler.h"

#include "General/QZKit/QZDateFormatter.h"
#include "core/SVToolManager.h"
#include "platform/foundation/AtomicFile.h"
#include "support/TestContext.h"

#include <cctype>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(SVUncaughtExceptionHandler, SignalSafeFileNameMatchesTheDateFormatter) {
    const std::int64_t moments[] = {0,
                                    59,
                                    86399,
                                    86400,
                                    951782400 /* 2000-02-29 */,
                                    1700000000,
                                    1704067199 /* 2023-12-31 23:59:59 */,
                                    4102444800,
                                    -1,
                                    -86401};
    for (const std::int64_t seconds : moments) {
        SVUncaughtExceptionHandler::FileName name{};
        const std::size_t length = SVUncaughtExceptionHandler::crashFileName(seconds, name);
        const std::string expected =
            QZDateFormatter::format("yyyy-MM-dd-HH-mm_ss", static_cast<double>(seconds),
                                    QZDateFormatter::Zone::GMT) +
            "_crash.txt";
        EXPECT_EQ(std::string(name.data(), length), expected) << seconds;
        EXPECT_EQ(name[length], '\0');
    }
}

// Runs `crash` in a child with the handlers installed; returns how the child ended and the reports in the
// crash folder.
struct Outcome {
    int status = 0;
    std::vector<std::string> reports;
    // The day's app log and what the child wrote on standard error.
    std::string log;
    std::string standardError;
};

Outcome crashInChild(platform::TestContext& context, const std::function<void()>& crash) {
    const std::string errors = context.paths().temporary() + "/stderr.txt";
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        SVUncaughtExceptionHandler::setDefaultHandler();
        crash();
        ::_exit(0);
    }
    Outcome outcome;
    ::waitpid(child, &outcome.status, 0);
    bool read = false;
    outcome.standardError = platform::readWholeFile(errors, read);
    std::error_code none;
    for (auto it = fs::directory_iterator(context.paths().documents() + "/Log", none);
         it != fs::directory_iterator(); ++it)
        outcome.log += platform::readWholeFile(it->path(), read);
    const std::string folder = context.paths().documents() + "/Crash";
    std::error_code ignored;
    for (auto it = fs::directory_iterator(folder, ignored); it != fs::directory_iterator(); ++it) {
        bool ok = false;
        outcome.reports.push_back(it->path().filename().string() + "|" +
                                  platform::readWholeFile(it->path(), ok));
    }
    return outcome;
}

// "yyyy-MM-dd-HH-mm_ss_crash.txt|" followed by the report.
bool hasReportName(const std::string& report) {
    const std::string shape = "dddd-dd-dd-dd-dd_dd_crash.txt|";
    if (report.size() < shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(report[i])) : shape[i] != report[i])
            return false;
    return true;
}

// A real null dereference would trip the sanitizers first; the raised signal takes the handler's road.
TEST(SVUncaughtExceptionHandler, ASegmentationFaultIsLoggedReportedAndEndsWithStatusOne) {
    platform::TestContext context;
    const Outcome outcome = crashInChild(context, [] {
        SVToolManager::writeLog("before the fault");
        std::raise(SIGSEGV);
    });
    ASSERT_TRUE(WIFEXITED(outcome.status)) << outcome.status;
    EXPECT_EQ(WEXITSTATUS(outcome.status), 1);
    const auto before = outcome.log.find("before the fault");
    const auto entry = outcome.log.find("奔溃了------\n");
    ASSERT_NE(before, std::string::npos) << outcome.log;
    ASSERT_NE(entry, std::string::npos) << outcome.log;
    EXPECT_LT(before, entry);
    EXPECT_NE(outcome.log.find("hostName:"), std::string::npos);
    // The stack follows the entry, and its first lines go to standard error.
    EXPECT_NE(outcome.log.find("[0x", entry), std::string::npos) << outcome.log;
    EXPECT_NE(outcome.standardError.find("[0x"), std::string::npos) << outcome.standardError;
    ASSERT_EQ(outcome.reports.size(), 1u);
    EXPECT_TRUE(hasReportName(outcome.reports[0])) << outcome.reports[0];
    EXPECT_NE(outcome.reports[0].find(
                  "|crash报告\nname:SIGSEGV\nreason:\ninvalid memory access\ncallStackSymbols:\n"),
              std::string::npos)
        << outcome.reports[0];
}

TEST(SVUncaughtExceptionHandler, WhatWasLoggedJustBeforeAnAbortReachesTheFile) {
    platform::TestContext context;
    const Outcome outcome = crashInChild(context, [] {
        SVToolManager::writeLog("x");
        std::abort();
    });
    ASSERT_TRUE(WIFSIGNALED(outcome.status));
    EXPECT_EQ(WTERMSIG(outcome.status), SIGABRT);
    EXPECT_TRUE(outcome.log.ends_with("x")) << outcome.log;
}

TEST(SVUncaughtExceptionHandler, UncaughtExceptionWritesOneReportWithItsTypeAndReason) {
    platform::TestContext context;
    const Outcome outcome = crashInChild(context, [] {
        SVToolManager::writeLog("thrown next");
        // Thrown where no test framework catches it: out of a thread's entry.
        std::thread([] { throw std::out_of_range("index 7 of 3"); }).join();
    });
    ASSERT_TRUE(WIFSIGNALED(outcome.status));
    EXPECT_EQ(WTERMSIG(outcome.status), SIGABRT);
    EXPECT_NE(outcome.log.find("thrown next"), std::string::npos) << outcome.log;
    // The abort that follows the report must not add a second one.
    ASSERT_EQ(outcome.reports.size(), 1u);
    EXPECT_NE(outcome.reports[0].find(
                  "|crash报告\nname:std::out_of_range\nreason:\nindex 7 of 3\ncallStackSymbols:\n"),
              std::string::npos)
        << outcome.reports[0];
}

} // namespace
