// A picture by name, as the pages name their icons: its point size and, when it has them, its pixels (their
// size may differ from the point size), and for an animation its frames with their durations. A name with
// no picture behind it gives an empty image with the name.
#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/Size.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// One frame of an animated picture: the whole canvas as it shows, and for how long.
struct ImageFrame {
    std::shared_ptr<const Bitmap> bitmap;
    double duration = 0;
    bool operator==(const ImageFrame& other) const {
        return duration == other.duration &&
               (bitmap == other.bitmap || (bitmap && other.bitmap && *bitmap == *other.bitmap));
    }
};

class Image {
public:
    Image() = default;
    Image(std::string name, Size size, std::shared_ptr<const Bitmap> bitmap = nullptr)
        : name_(std::move(name)), size_(size), bitmap_(std::move(bitmap)) {}

    // Looks the name up among resources/images (PNG) and decodes it once, later calls sharing the pixels;
    // the point size is the picture's pixel size. A file that does not decode is logged and gives the
    // empty image.
    static Image named(const std::string& name);
    // A picture from a file's bytes (GIF, PNG or JPEG, told by their signature), unnamed; data that is
    // none of them or does not decode is logged with `source` and gives the empty image.
    static Image withData(std::span<const std::uint8_t> data, std::string_view source);
    // An animation: its pixels are the first frame's. `frames` must not be empty.
    static Image animated(Size size, std::vector<ImageFrame> frames);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    bool isEmpty() const { return size_.width <= 0 || size_.height <= 0; }
    // Null for an image known by name only.
    const std::shared_ptr<const Bitmap>& bitmap() const { return bitmap_; }
    // The animation's frames; none for a still picture.
    const std::vector<ImageFrame>& frames() const;
    // The picture showing frame `index` of the animation, by the same name and size.
    Image frame(std::size_t index) const { return {name_, size_, frames().at(index).bitmap}; }

    // Images are values: two decodings of the same file are equal.
    bool operator==(const Image& other) const {
        return name_ == other.name_ && size_ == other.size_ &&
               (bitmap_ == other.bitmap_ || (bitmap_ && other.bitmap_ && *bitmap_ == *other.bitmap_)) &&
               frames() == other.frames();
    }

private:
    std::string name_;
    Size size_;
    std::shared_ptr<const Bitmap> bitmap_;
    std::shared_ptr<const std::vector<ImageFrame>> frames_;
};

} // namespace ui
