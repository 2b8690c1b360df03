/*
 * Checks the path chosen for a module and the lookup of an entry in it, against the real file
 * system and dynamic loader. A lookup that fails must give null and a log line naming the feature,
 * which LogCapture collects.
 */
#include "platform/system/linux/ProgramModule.h"

#include "platform/foundation/Paths.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using platform::ProgramModule;

// A build tree keeps a module beside the program; an installed program finds it in ../lib/sorvane.
TEST(ProgramModuleTest, AModuleIsFoundBesideTheProgramElseInItsLibraryFolder) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The process id keeps test programs running at the same time from sharing a probe file.
    const std::string name = "libsorvane_probe_" + std::to_string(::getpid()) + ".so";
    // The library folder is the answer even though no file exists there either.
    EXPECT_EQ(platform::Paths::programModule(name), (folder.parent_path() / "lib/sorvane" / name).string());
    // An empty file is enough, as the path is chosen without loading the module.
    std::ofstream(folder / name) << "";
    EXPECT_EQ(platform::Paths::programModule(name), (folder / name).string());
    std::filesystem::remove(folder / name);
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
