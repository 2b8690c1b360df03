// Reads the text the user has just selected in whichever program shows it, a moment after the selecting
// drag ended, so that program has had time to publish it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class SelectionCapture {
public:
    // The selected text; none when nothing was selected or its owner did not answer in time.
    using Done = std::function<void(std::optional<std::string> text)>;

    virtual ~SelectionCapture() = default;
    // `done` runs once, later, on the main loop.
    virtual void capture(Done done) = 0;
};

} // namespace platform
