// The running animations of one layer, timed by the run loop (so tests move them with virtual time):
// it keeps them by key, answers the value a property shows at this moment and reports start and stop.
#pragma once

#include "platform/runloop/Timer.h"
#include "platform/ui/Animation.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class Animator {
public:
    Animator() = default;
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;
    ~Animator();

    // Replaces (and stops) an animation already running under the key.
    void add(const std::string& key, Animation animation);
    void remove(const std::string& key);
    void removeAll();
    const Animation* animation(const std::string& key) const;
    std::vector<std::string> keys() const;
    bool isEmpty() const { return running_.empty(); }

    // The value the newest animation of the property shows now, or nothing when none drives it.
    std::optional<AnimationValue> valueNow(AnimatedProperty property) const;

    // Seconds until what the animations show next changes: a contents animation at its next frame, an
    // interpolated one after `displayInterval`; none once nothing moves any more.
    std::optional<double> secondsUntilChange(double displayInterval) const;

    // The shape of the timing curve at progress t of one pass (0..1).
    static double ease(TimingFunction timing, double t);
    // The value of the animation at `elapsed` seconds since it began.
    static AnimationValue valueAt(const Animation& animation, double elapsed);

private:
    struct Running {
        Animation animation;
        double began = 0;
        std::uint64_t order = 0;
        bool ended = false;
        platform::Timer end;
    };
    void finish(const std::string& key);
    static double now();

    std::map<std::string, std::shared_ptr<Running>> running_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace ui
