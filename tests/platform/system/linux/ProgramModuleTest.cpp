#include "platform/system/linux/ProgramModule.h"

#include "support/LogCapture.h"

#include <filesystem>
#include <gtest/gtest.h>

using platform::ProgramModule;

TEST(ProgramModuleTest, ModulesSitInTheRunningProgramsFolder) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(ProgramModule::besideProgram("libx.so"), (program.parent_path() / "libx.so").string());
}

TEST(ProgramModuleTest, AMissingModuleGivesNoEntryAndALineNamingTheFeature) {
    platform::LogCapture log;
    EXPECT_EQ(ProgramModule::entry("/nonexistent/libx.so", "entry", "Gadgets"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("Gadgets unavailable: its module does not load"));
}

TEST(ProgramModuleTest, AModuleWithoutTheEntryGivesNoEntryAndALine) {
    platform::LogCapture log;
    EXPECT_EQ(ProgramModule::entry("libm.so.6", "sorvane_no_such_entry", "Gadgets"), nullptr);
    EXPECT_TRUE(log.contains("Gadgets unavailable: its module libm.so.6 has no entry sorvane_no_such_entry"));
}

TEST(ProgramModuleTest, TheEntryOfALoadedModuleIsFound) {
    EXPECT_NE(ProgramModule::entry("libm.so.6", "cos", "Gadgets"), nullptr);
}
