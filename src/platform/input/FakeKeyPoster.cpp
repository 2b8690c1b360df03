#include "platform/input/FakeKeyPoster.h"

namespace platform {

void FakeKeyPoster::post(std::uint16_t macKeyCode, bool down, std::uint64_t macFlags) {
    posts_.push_back({macKeyCode, down, macFlags});
}

std::ostream& operator<<(std::ostream& out, const FakeKeyPoster::Post& post) {
    return out << (post.down ? "down(" : "up(") << post.key << ", 0x" << std::hex << post.flags << std::dec
               << ")";
}

} // namespace platform
