// The key poster of tests: records every key event instead of typing it.
#pragma once

#include "platform/input/KeyPoster.h"

#include <ostream>
#include <vector>

namespace platform {

class FakeKeyPoster : public KeyPoster {
public:
    struct Post {
        std::uint16_t key;
        bool down;
        std::uint64_t flags;
        bool operator==(const Post&) const = default;
    };

    void post(std::uint16_t macKeyCode, bool down, std::uint64_t macFlags) override;

    const std::vector<Post>& posts() const { return posts_; }
    void clear() { posts_.clear(); }

private:
    std::vector<Post> posts_;
};

std::ostream& operator<<(std::ostream& out, const FakeKeyPoster::Post& post);

} // namespace platform
