#include "General/QZKit/QZEventMonitor.h"

#include "platform/input/FakeEventMonitorPort.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::EventType;
using platform::InputEvent;

const platform::EventMask kLeftDown = platform::eventMaskFor(EventType::LeftMouseDown);
const InputEvent kDown{EventType::LeftMouseDown, 0, 0x100000, 10, 20};
const InputEvent kUp{EventType::LeftMouseUp, 0, 0, 10, 20};

class QZEventMonitorTest : public testing::Test {
protected:
    platform::TestContext context;
    platform::FakeEventMonitorPort& port =
        context.setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());
    std::vector<InputEvent> seen;
    QZEventMonitor::Handler handler = [this](const InputEvent& event) { seen.push_back(event); };
};

struct TypeCase {
    std::int64_t type;
    std::size_t locals;
    std::size_t globals;
};

class QZEventMonitorTypes : public QZEventMonitorTest, public testing::WithParamInterface<TypeCase> {};

TEST_P(QZEventMonitorTypes, InstallsTheMonitorsOfItsTypeAndHandsTheirEventsOn) {
    const TypeCase& c = GetParam();
    auto monitor = QZEventMonitor::monitorWithType(c.type, kLeftDown, handler);
    EXPECT_EQ(port.localCount() + port.globalCount(), 0u) << "not started yet";
    monitor->start();
    EXPECT_EQ(port.localCount(), c.locals);
    EXPECT_EQ(port.globalCount(), c.globals);

    EXPECT_EQ(port.sendLocal(kDown), kDown) << "local events go on unchanged";
    port.sendGlobal(kDown);
    port.sendLocal(kUp);
    port.sendGlobal(kUp);
    EXPECT_EQ(seen, std::vector<InputEvent>(c.locals + c.globals, kDown));

    monitor->stop();
    EXPECT_EQ(port.localCount() + port.globalCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Types, QZEventMonitorTypes,
                         testing::Values(TypeCase{QZEventMonitor::kLocal, 1, 0},
                                         TypeCase{QZEventMonitor::kGlobal, 0, 1},
                                         TypeCase{QZEventMonitor::kBoth, 1, 1}, TypeCase{7, 1, 1}));

TEST_F(QZEventMonitorTest, NamedFactoriesPickTheirType) {
    EXPECT_EQ(QZEventMonitor::localMonitorWithEvent(kLeftDown, handler)->type(), QZEventMonitor::kLocal);
    EXPECT_EQ(QZEventMonitor::globalMonitorWithEvent(kLeftDown, handler)->type(), QZEventMonitor::kGlobal);
    auto both = QZEventMonitor::bothMonitorWithEvent(kLeftDown, handler);
    EXPECT_EQ(both->type(), QZEventMonitor::kBoth);
    EXPECT_EQ(both->mask(), kLeftDown);
}

TEST_F(QZEventMonitorTest, StartingTwiceInstallsOneSet) {
    auto monitor = QZEventMonitor::bothMonitorWithEvent(kLeftDown, handler);
    monitor->start();
    monitor->start();
    EXPECT_EQ(port.localCount(), 1u);
    EXPECT_EQ(port.globalCount(), 1u);
    port.sendLocal(kDown);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(QZEventMonitorTest, WithoutAHandlerEventsPassAndNothingIsCalled) {
    auto monitor = QZEventMonitor::bothMonitorWithEvent(kLeftDown, nullptr);
    monitor->start();
    EXPECT_EQ(port.sendLocal(kDown), kDown);
    port.sendGlobal(kDown);
}

TEST_F(QZEventMonitorTest, ReleasingTheMonitorRemovesWhatItInstalled) {
    QZEventMonitor::bothMonitorWithEvent(kLeftDown, handler)->start();
    EXPECT_EQ(port.localCount() + port.globalCount(), 0u);
    EXPECT_EQ(port.sendLocal(kDown), kDown);
    EXPECT_TRUE(seen.empty());
}

TEST_F(QZEventMonitorTest, HandlerMayStopItsOwnMonitor) {
    std::shared_ptr<QZEventMonitor> monitor;
    int calls = 0;
    monitor = QZEventMonitor::bothMonitorWithEvent(kLeftDown, [&](const InputEvent&) {
        ++calls;
        monitor->stop();
        monitor.reset();
    });
    monitor->start();
    EXPECT_EQ(port.sendLocal(kDown), kDown);
    port.sendGlobal(kDown);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(port.localCount() + port.globalCount(), 0u);
}

} // namespace
