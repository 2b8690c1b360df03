// The tests' shared instances (shipped configuration and texts, virtual time) for a fuzz target, installed
// at the first call with the log silenced: broken input is logged at every rejection, and the lines would
// drown the fuzzer's own output.
#pragma once

#include "platform/foundation/Log.h"
#include "support/TestContext.h"

#include <string>

inline platform::TestContext& fuzzContext() {
    static platform::TestContext& installed = []() -> platform::TestContext& {
        platform::Log::setSink([](const std::string&) {});
        static platform::TestContext context;
        return context;
    }();
    return installed;
}
