// A picture by name, as the pages name their icons: its point size and, when it has them, its pixels (their
// size may differ from the point size). A name with no picture behind it gives an empty image with the name.
#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/Size.h"

#include <memory>
#include <string>

namespace ui {

class Image {
public:
    Image() = default;
    Image(std::string name, Size size, std::shared_ptr<const Bitmap> bitmap = nullptr)
        : name_(std::move(name)), size_(size), bitmap_(std::move(bitmap)) {}

    // Looks the name up among resources/images (PNG) and decodes it once, later calls sharing the pixels;
    // the point size is the picture's pixel size. A file that does not decode is logged and gives the
    // empty image.
    static Image named(const std::string& name);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    bool isEmpty() const { return size_.width <= 0 || size_.height <= 0; }
    // Null for an image known by name only.
    const std::shared_ptr<const Bitmap>& bitmap() const { return bitmap_; }

    // Images are values: two decodings of the same file are equal.
    bool operator==(const Image& other) const {
        return name_ == other.name_ && size_ == other.size_ &&
               (bitmap_ == other.bitmap_ || (bitmap_ && other.bitmap_ && *bitmap_ == *other.bitmap_));
    }

private:
    std::string name_;
    Size size_;
    std::shared_ptr<const Bitmap> bitmap_;
};

} // namespace ui
