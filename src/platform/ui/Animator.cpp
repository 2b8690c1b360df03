#include "platform/ui/Animator.h"

#include "platform/foundation/Context.h"

#include <cmath>

namespace ui {
namespace {

double mix(double a, double b, double f) {
    return a + (b - a) * f;
}

AnimationValue interpolate(const AnimationValue& from, const AnimationValue& to, double f) {
    if (from.index() != to.index()) return f < 1 ? from : to;
    if (auto* a = std::get_if<double>(&from)) return mix(*a, std::get<double>(to), f);
    if (auto* a = std::get_if<Rect>(&from)) {
        const Rect& b = std::get<Rect>(to);
        return Rect{mix(a->x(), b.x(), f), mix(a->y(), b.y(), f), mix(a->width(), b.width(), f),
                    mix(a->height(), b.height(), f)};
    }
    if (auto* a = std::get_if<Color>(&from)) {
        const Color& b = std::get<Color>(to);
        return Color{mix(a->red, b.red, f), mix(a->green, b.green, f), mix(a->blue, b.blue, f),
                     mix(a->alpha, b.alpha, f)};
    }
    return f < 1 ? from : to;
}

// The y of a cubic Bezier timing curve through (0,0), (x1,y1), (x2,y2), (1,1) at the given x.
double cubicBezier(double x1, double y1, double x2, double y2, double x) {
    auto coordinate = [](double p1, double p2, double t) {
        return 3 * (1 - t) * (1 - t) * t * p1 + 3 * (1 - t) * t * t * p2 + t * t * t;
    };
    double lo = 0, hi = 1, t = x;
    for (int i = 0; i < 50; ++i) {
        t = (lo + hi) / 2;
        (coordinate(x1, x2, t) < x ? lo : hi) = t;
    }
    return coordinate(y1, y2, t);
}

} // namespace

Animator::~Animator() {
    // Owners go away with their views; nobody is left to tell.
    for (auto& [key, running] : running_)
        running->end.invalidate();
}

double Animator::now() {
    return platform::Context::current().runLoop().now();
}

void Animator::add(const std::string& key, Animation animation) {
    remove(key);
    auto running = std::make_shared<Running>();
    running->animation = std::move(animation);
    running->began = now();
    running->order = nextOrder_++;
    auto& loop = platform::Context::current().runLoop();
    const Animation& a = running->animation;
    if (a.onStart)
        loop.post([weak = std::weak_ptr<Running>(running)] {
            if (auto r = weak.lock(); r && r->animation.onStart) r->animation.onStart();
        });
    const double total = a.duration * a.repeatCount;
    if (std::isfinite(total)) running->end.once(loop, total, [this, key] { finish(key); });
    running_[key] = std::move(running);
}

void Animator::finish(const std::string& key) {
    auto it = running_.find(key);
    if (it == running_.end()) return;
    std::shared_ptr<Running> running = it->second;
    running->ended = true;
    if (running->animation.removedOnCompletion) running_.erase(it);
    if (running->animation.onStop) running->animation.onStop(true);
}

void Animator::remove(const std::string& key) {
    auto it = running_.find(key);
    if (it == running_.end()) return;
    std::shared_ptr<Running> running = std::move(it->second);
    running_.erase(it);
    const bool finished = running->ended;
    running->end.invalidate();
    if (running->animation.onStop) running->animation.onStop(finished);
}

void Animator::removeAll() {
    while (!running_.empty())
        remove(running_.begin()->first);
}

const Animation* Animator::animation(const std::string& key) const {
    auto it = running_.find(key);
    return it == running_.end() ? nullptr : &it->second->animation;
}

std::vector<std::string> Animator::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, running] : running_)
        keys.push_back(key);
    return keys;
}

std::optional<AnimationValue> Animator::valueNow(AnimatedProperty property) const {
    const Running* newest = nullptr;
    for (const auto& [key, running] : running_) {
        const Animation& a = running->animation;
        if (a.property != property || a.values.empty()) continue;
        // A finished animation that stays without filling forwards shows the model value again.
        if (running->ended && !a.fillsForwards) continue;
        if (!newest || running->order > newest->order) newest = running.get();
    }
    if (!newest) return std::nullopt;
    return valueAt(newest->animation, now() - newest->began);
}

std::optional<double> Animator::secondsUntilChange(double displayInterval) const {
    std::optional<double> soonest;
    const double t = now();
    for (const auto& [key, running] : running_) {
        const Animation& a = running->animation;
        if (running->ended || a.values.size() < 2 || a.duration <= 0) continue;
        const double elapsed = t - running->began;
        double wait = displayInterval;
        if (a.property == AnimatedProperty::Contents && a.timing == TimingFunction::Linear) {
            // Pictures are not blended: nothing changes between two frame boundaries.
            const double frame = a.duration / double(a.values.size());
            wait = (std::floor(elapsed / frame + 1e-9) + 1) * frame - elapsed;
        }
        const double left = a.duration * a.repeatCount - elapsed;
        wait = std::max(0.0, std::min(wait, left));
        if (!soonest || wait < *soonest) soonest = wait;
    }
    return soonest;
}

double Animator::ease(TimingFunction timing, double t) {
    if (timing == TimingFunction::EaseInEaseOut) return cubicBezier(0.42, 0, 0.58, 1, t);
    return t;
}

AnimationValue Animator::valueAt(const Animation& a, double elapsed) {
    const std::size_t n = a.values.size();
    if (n == 1 || a.duration <= 0) return a.values.back();
    const double passes = elapsed / a.duration;
    if (passes >= a.repeatCount) return a.values.back();
    const double t = ease(a.timing, passes - std::floor(passes));
    if (a.property == AnimatedProperty::Contents) {
        return a.values[std::min(n - 1, static_cast<std::size_t>(t * double(n)))];
    }
    const double scaled = t * double(n - 1);
    const std::size_t segment = std::min(n - 2, static_cast<std::size_t>(scaled));
    return interpolate(a.values[segment], a.values[segment + 1], scaled - double(segment));
}

} // namespace ui
