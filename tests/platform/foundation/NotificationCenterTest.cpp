/*
 * Checks delivery by name and the life of a registration, which lasts as long as its
 * ObserverToken. The cases that matter most change the set of observers while a post is running: a
 * removal takes effect at once, an addition from the next post.
 */
#include "platform/foundation/NotificationCenter.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using platform::Notification;
using platform::NotificationCenter;
using platform::ObserverToken;

TEST(NotificationCenter, DeliversInRegistrationOrderWithTheNumber) {
    NotificationCenter center;
    std::string order;
    std::optional<double> seen;
    // The tokens need names: a discarded temporary would end the registration before the post.
    auto a = center.addObserver("N", [&](const Notification&) { order += "a"; });
    auto other = center.addObserver("Other", [&](const Notification&) { order += "x"; });
    auto b = center.addObserver("N", [&](const Notification& n) {
        order += "b";
        seen = n.number;
    });
    center.post("N", 42.0);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(seen, 42.0);
}

TEST(NotificationCenter, ObserverRemovingItselfAndOthersDuringAPost) {
    NotificationCenter center;
    std::string order;
    // Declared first because the observer below captures it by reference before it holds a
    // registration.
    ObserverToken second;
    ObserverToken first = center.addObserver("N", [&](const Notification&) {
        order += "1";
        // The callback goes on to use its captures after this line, so the centre must keep the
        // callable alive until it returns.
        first.reset();
        second.reset();
    });
    second = center.addObserver("N", [&](const Notification&) { order += "2"; });
    auto third = center.addObserver("N", [&](const Notification&) { order += "3"; });
    center.post("N");
    center.post("N");
    // The first post gives "13", since the second observer is removed before its turn; the next
    // one adds "3".
    EXPECT_EQ(order, "133");
}

TEST(NotificationCenter, DroppedTokenStopsDeliveryAndOutlivingTheCentreIsSafe) {
    int calls = 0;
    ObserverToken survivor;
    {
        NotificationCenter center;
        {
            auto token = center.addObserver("N", [&](const Notification&) { ++calls; });
            center.post("N");
        }
        center.post("N");
        survivor = center.addObserver("N", [&](const Notification&) { ++calls; });
    }
    // The centre is already destroyed here, so a token must not reach into it blindly.
    survivor.reset();
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenter, ObserverAddedDuringAPostWaitsForTheNextOne) {
    NotificationCenter center;
    int late = 0;
    ObserverToken added;
    auto adder = center.addObserver("N", [&](const Notification&) {
        // Without the check the second post would register another observer instead of just
        // reaching the first.
        if (!added.isActive()) added = center.addObserver("N", [&](const Notification&) { ++late; });
    });
    center.post("N");
    EXPECT_EQ(late, 0);
    center.post("N");
    EXPECT_EQ(late, 1);
}
