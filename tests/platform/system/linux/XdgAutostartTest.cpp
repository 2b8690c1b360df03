// The autostart entry's Exec quoting by the Desktop Entry rules, read back as another entry's Exec is.
#include "platform/system/linux/XdgAutostart.h"

#include "platform/foundation/DesktopIdentity.h"

#include <gtest/gtest.h>

namespace {

using platform::XdgAutostart;

struct QuoteCase {
    const char* path;
    const char* exec;
};

TEST(XdgAutostart, TheExecutableIsQuotedAndEscapedAndReadsBack) {
    const QuoteCase cases[] = {
        {"/usr/bin/sorvane", "/usr/bin/sorvane"},
        {"/opt/My Apps/sorvane", "\"/opt/My Apps/sorvane\""},
        {"/opt/a$b/x", "\"/opt/a\\\\$b/x\""},
        {"/opt/q\"t/x", "\"/opt/q\\\\\"t/x\""},
        {"/opt/back\\slash/x", "\"/opt/back\\\\\\\\slash/x\""},
        {"/opt/100%/x", "/opt/100%%/x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string exec = platform::DesktopIdentity::execArgument(c.path);
        EXPECT_EQ(exec, c.exec);
        // What a reader sees after the file's own escapes: each doubled backslash is one.
        std::string value;
        for (std::size_t i = 0; i < exec.size(); ++i) {
            value += exec[i];
            if (exec[i] == '\\' && i + 1 < exec.size() && exec[i + 1] == '\\') ++i;
        }
        EXPECT_EQ(XdgAutostart::execProgram(value + " --flag %U"), c.path);
    }
}

TEST(XdgAutostart, AMalformedExecRunsNothing) {
    for (const char* value : {"", "   ", "\"/opt/unterminated"})
        EXPECT_EQ(XdgAutostart::execProgram(value), "") << value;
}

} // namespace
