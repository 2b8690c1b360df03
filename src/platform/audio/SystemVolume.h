// The system's output volume on its 0-to-1 scale, as the desktop's sound server keeps it.
#pragma once

namespace platform {

class SystemVolume {
public:
    virtual ~SystemVolume() = default;

    virtual double outputVolume() const = 0;
    // Clamps to 0 to 1; below 0.005 the output is muted.
    virtual void setOutputVolume(double volume) = 0;
};

} // namespace platform
