// The fixture of tests that drive an X11 backend for real: a private Xvfb, the test context, and one
// connection for the backend under test and one for the test's own client, both read by the run loop.
// Without an Xvfb program the tests skip; a server that does not start fails them.
#pragma once

#include "platform/x11/X11Connection.h"
#include "support/TestContext.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

namespace platform {

class XvfbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (XvfbServer::program().empty()) GTEST_SKIP() << "no Xvfb program on PATH: X11 tests skipped";
        server = std::make_unique<XvfbServer>();
        ASSERT_TRUE(server->running()) << server->error();
        backend = X11Connection::open(context.loop);
        client = X11Connection::open(context.loop);
        ASSERT_TRUE(backend && client) << "cannot connect to " << server->display();
    }

    TestContext context;
    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<X11Connection> backend;
    std::unique_ptr<X11Connection> client;
};

} // namespace platform
