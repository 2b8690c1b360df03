// The pointer of tests and of a desktop without X: it stays wherever it was last put (nowhere at first).
#pragma once

#include "platform/input/PointerLocation.h"

namespace platform {

class FixedPointerLocation : public PointerLocation {
public:
    std::optional<ui::Point> location() const override { return location_; }
    void setLocation(std::optional<ui::Point> location) { location_ = location; }

private:
    std::optional<ui::Point> location_;
};

} // namespace platform
