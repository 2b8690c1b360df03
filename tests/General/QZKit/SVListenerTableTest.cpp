#include "General/QZKit/SVListenerTable.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Job {
    std::string name;
};

// Status notifications of a recognition client; a listener overrides only what it wants.
class StatusListener {
public:
    virtual ~StatusListener() = default;
    virtual void didReceiveResult(const std::string& text, const std::string& translated,
                                  std::int64_t status) {}
    virtual void didProgress(float progress, const Job& job) {}
};

class Recorder : public StatusListener {
public:
    explicit Recorder(std::string name, std::string* order) : name_(std::move(name)), order_(order) {}
    void didReceiveResult(const std::string& text, const std::string& translated,
                          std::int64_t status) override {
        *order_ += name_;
        results.push_back(text + "|" + translated + "|" + std::to_string(status));
        if (onResult) onResult();
    }
    std::vector<std::string> results;
    std::function<void()> onResult;

private:
    std::string name_;
    std::string* order_;
};

class ProgressOnly : public StatusListener {
public:
    void didProgress(float value, const Job& job) override {
        progress = value;
        jobName = job.name;
    }
    float progress = -1;
    std::string jobName;
};

TEST(SVListenerTable, EveryLiveMemberGetsTheSameArgumentsAndOthersAreSkipped) {
    SVListenerTable<StatusListener> table;
    std::string order;
    auto a = std::make_shared<Recorder>("a", &order);
    auto b = std::make_shared<Recorder>("b", &order);
    auto progress = std::make_shared<ProgressOnly>();
    table.addObject(a);
    table.addObject(progress);
    table.addObject(b);
    table.addObject(a);
    EXPECT_EQ(table.count(), 3u) << "a member stands in the table once";

    table.makeObjectsPerformSelectorWithObjects(&StatusListener::didReceiveResult, std::string("你好"),
                                                std::string("hello"), 2);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(a->results, std::vector<std::string>{"你好|hello|2"});
    EXPECT_EQ(b->results, a->results);
    EXPECT_EQ(progress->progress, -1) << "a listener that ignores a notification is not disturbed";
}

TEST(SVListenerTable, DoubleArgumentReachesAFloatParameterConverted) {
    SVListenerTable<StatusListener> table;
    auto progress = std::make_shared<ProgressOnly>();
    table.addObject(progress);
    table.makeObjectsPerformSelectorWithObjects(&StatusListener::didProgress, 0.1, Job{"upload.wav"});
    EXPECT_EQ(progress->progress, 0.1f);
    EXPECT_EQ(progress->jobName, "upload.wav");
}

TEST(SVListenerTable, ReleasedListenerIsNotCalledAndDropsOut) {
    SVListenerTable<StatusListener> table;
    std::string order;
    auto a = std::make_shared<Recorder>("a", &order);
    auto b = std::make_shared<Recorder>("b", &order);
    table.addObject(a);
    table.addObject(b);
    a.reset();
    EXPECT_EQ(table.count(), 1u);
    table.makeObjectsPerformSelectorWithObjects(&StatusListener::didReceiveResult, std::string("x"),
                                                std::string("y"), 0);
    EXPECT_EQ(order, "b");
}

TEST(SVListenerTable, ListenerMayRemoveItselfAndOthersMidBroadcast) {
    SVListenerTable<StatusListener> table;
    std::string order;
    auto a = std::make_shared<Recorder>("a", &order);
    auto b = std::make_shared<Recorder>("b", &order);
    auto c = std::make_shared<Recorder>("c", &order);
    a->onResult = [&] {
        table.removeObject(a.get());
        table.removeObject(b.get());
    };
    // Released while the walk is on: must not be called, and must not be touched.
    c->onResult = [&] { c.reset(); };
    table.addObject(a);
    table.addObject(b);
    table.addObject(c);
    auto text = std::string("t");
    table.makeObjectsPerformSelectorWithObjects(&StatusListener::didReceiveResult, text, text, 1);
    table.makeObjectsPerformSelectorWithObjects(&StatusListener::didReceiveResult, text, text, 1);
    EXPECT_EQ(order, "ac");
    EXPECT_EQ(table.count(), 0u);
}

TEST(SVListenerTable, EmptyTableBroadcastsNothing) {
    SVListenerTable<StatusListener> table;
    table.makeObjectsPerformSelectorWithObjects(&StatusListener::didProgress, 1.0, Job{});
    EXPECT_EQ(table.count(), 0u);
}

} // namespace
