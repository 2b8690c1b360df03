// A picture referred to by name, as the pages name their icons. The pixels stay with the backend; the
// model needs the name (tests read it back) and the point size. A name without a picture behind it gives an
// empty image that still reports the name it was asked for.
#pragma once

#include "platform/ui/Size.h"

#include <string>

namespace ui {

class Image {
public:
    Image() = default;
    Image(std::string name, Size size) : name_(std::move(name)), size_(size) {}

    // Looks the name up among resources/images (PNG); the point size is the picture's pixel size.
    static Image named(const std::string& name);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    bool isEmpty() const { return size_.width <= 0 || size_.height <= 0; }

    bool operator==(const Image&) const = default;

private:
    std::string name_;
    Size size_;
};

} // namespace ui
