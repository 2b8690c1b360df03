/*
 * Decodes a GIF held in memory: giflib pulls the bytes through a callback, and an Assembly
 * composes the frames on one canvas. decode checks the canvas size before the Assembly allocates
 * it, then run loops over the records. A graphics control extension comes before the frame it
 * describes, so its values wait in control_ until readFrame has used and reset them. The canvas,
 * the last frame's disposal and the pixel total carry over from one frame to the next.
 */
#include "platform/ui/GIFCodec.h"

#include "platform/foundation/Log.h"

#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <string>

namespace ui {

namespace {

struct Reader {
    std::span<const std::uint8_t> data;
    std::size_t at = 0;
};

// giflib treats a count below the one wanted as a read error, so data that ends early stops the
// decoding instead of reading past the span. A negative request reads nothing.
int readBytes(GifFileType* gif, GifByteType* out, int wanted) {
    auto& reader = *static_cast<Reader*>(gif->UserData);
    const std::size_t n = std::min<std::size_t>(std::max(wanted, 0), reader.data.size() - reader.at);
    std::memcpy(out, reader.data.data() + reader.at, n);
    reader.at += n;
    return static_cast<int>(n);
}

// The rows of an interlaced frame come in four passes: every 8th from 0, every 8th from 4, every 4th
// from 2, every 2nd from 1.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> order;
    order.reserve(height);
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            order.push_back(y);
        return order;
    }
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    // A height of 10 gives 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            order.push_back(y);
    return order;
}

// One frame's area on the canvas, cut to it.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
};

// Right and bottom are exclusive. On a canvas 100 wide, a frame at 90 with width 20 covers 90 to
// 100; one at 120 becomes 100 to 100, which is empty and paints nothing.
Area onCanvas(const GifImageDesc& desc, const Bitmap& canvas) {
    return {std::clamp(desc.Left, 0, canvas.width()), std::clamp(desc.Top, 0, canvas.height()),
            std::clamp(desc.Left + desc.Width, 0, canvas.width()),
            std::clamp(desc.Top + desc.Height, 0, canvas.height())};
}

void clear(Bitmap& canvas, const Area& area) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            canvas.setPixel(x, y, {});
}

// A canvas or a frame whose pixels alone would exceed the budget of all frames is no page picture.
bool usable(long long width, long long height) {
    // The sides are widened to long long, so their product is not computed in int. The limit
    // itself passes: 8192 by 4096 is exactly 2^25.
    return width > 0 && height > 0 && Bitmap::fits(width, height) &&
           std::size_t(width * height) <= GIFCodec::kMaxTotalPixels;
}

class Assembly {
public:
    Assembly(GifFileType* gif, std::string_view source)
        : gif_(gif), source_(source), canvas_(gif->SWidth, gif->SHeight, Bitmap::Format::RGBA8) {}

    // Reads records until the end, a break or the pixel budget; false when the data went wrong.
    bool run() {
        for (;;) {
            GifRecordType type = UNDEFINED_RECORD_TYPE;
            if (DGifGetRecordType(gif_, &type) == GIF_ERROR) return fail("a record");
            if (type == TERMINATE_RECORD_TYPE) return true;
            if (type == EXTENSION_RECORD_TYPE && !readExtension()) return false;
            if (type == IMAGE_DESC_RECORD_TYPE && !readFrame()) return false;
        }
    }

    std::vector<ImageFrame>& frames() { return frames_; }
    Size size() const { return {double(canvas_.width()), double(canvas_.height())}; }

private:
    bool fail(const char* what) {
        platform::Log::write("ui: GIF " + std::string(source_) + " broke off at " + what + " (giflib error " +
                             std::to_string(gif_->Error) + "); " + std::to_string(frames_.size()) +
                             " frames kept");
        return false;
    }

    bool readExtension() {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif_, &code, &block) == GIF_ERROR) return fail("an extension");
        // The block's first byte is its length and the control data follows, so at least four
        // bytes must be there before they are parsed.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
            DGifExtensionToGCB(block[0], block + 1, &control_);
        // The remaining sub-blocks are read up to the null that ends them; otherwise the next
        // record would be looked for in the middle of this extension.
        while (block)
            if (DGifGetExtensionNext(gif_, &block) == GIF_ERROR) return fail("an extension");
        return true;
    }

    bool readFrame() {
        if (DGifGetImageHeader(gif_) == GIF_ERROR) return fail("a frame's header");
        const GifImageDesc& desc = gif_->Image;
        if (!usable(desc.Width, desc.Height)) return fail("a frame of unusable size");
        // The frame is read whole before the canvas is touched, so one that breaks off halfway
        // leaves no trace in the result.
        std::vector<std::vector<GifPixelType>> rows(desc.Height, std::vector<GifPixelType>(desc.Width));
        for (int y : rowOrder(desc.Height, desc.Interlace))
            if (DGifGetLine(gif_, rows[y].data(), desc.Width) == GIF_ERROR) return fail("a frame's pixels");
        // Each kept frame is a full copy of the canvas, so even a tiny frame costs the canvas
        // size. At 1000 by 1000, 33 frames fit and the 34th ends the reading.
        total_ += std::size_t(canvas_.width()) * canvas_.height();
        if (total_ > GIFCodec::kMaxTotalPixels) {
            platform::Log::write("ui: GIF " + std::string(source_) + " has too many frames; " +
                                 std::to_string(frames_.size()) + " kept");
            return false;
        }
        // The order matters: the last frame's disposal comes first, then the copy that this
        // frame's DISPOSE_PREVIOUS will bring back, and only then the painting.
        disposePrevious();
        const Area area = onCanvas(desc, canvas_);
        if (control_.DisposalMode == DISPOSE_PREVIOUS) restore_ = canvas_;
        paint(rows, desc, area);
        frames_.push_back({std::make_shared<const Bitmap>(canvas_), delay()});
        previous_ = {control_.DisposalMode, area};
        // Control values hold for one frame; without the reset, the next frame would inherit this
        // one's delay, disposal and transparent colour.
        control_ = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        return true;
    }

    // What the frame before asked to be done once it had been shown.
    void disposePrevious() {
        if (previous_.disposal == DISPOSE_BACKGROUND) clear(canvas_, previous_.area);
        if (previous_.disposal == DISPOSE_PREVIOUS && restore_) canvas_ = std::move(*restore_);
        // Moving the bitmap out leaves the optional engaged, so it is emptied here.
        restore_.reset();
    }

    void paint(const std::vector<std::vector<GifPixelType>>& rows, const GifImageDesc& desc,
               const Area& area) {
        // A frame's own palette goes before the shared one. With neither, count is 0 and every
        // pixel is skipped, so colours is not dereferenced.
        const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif_->SColorMap;
        const int count = colours ? colours->ColorCount : 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                // Canvas positions become frame positions: with Left 90, canvas column 95 reads
                // frame column 5.
                const int index = rows[y - desc.Top][x - desc.Left];
                // The transparent colour, and colours the palette does not hold, leave the canvas showing.
                if (index == control_.TransparentColor || index >= count) continue;
                const GifColorType& c = colours->Colors[index];
                canvas_.setPixel(x, y, {c.Red, c.Green, c.Blue, 255});
            }
    }

    double delay() const {
        // DelayTime counts hundredths of a second: 1 gives 0.01 and is replaced by 0.1, while 2
        // gives 0.02 and stays.
        const double seconds = control_.DelayTime / 100.0;
        return seconds < GIFCodec::kShortestDelay ? GIFCodec::kDelayInsteadOfShort : seconds;
    }

    GifFileType* gif_;
    std::string_view source_;
    Bitmap canvas_;
    std::vector<ImageFrame> frames_;
    GraphicsControlBlock control_{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    struct Previous {
        int disposal = DISPOSAL_UNSPECIFIED;
        Area area;
    } previous_;
    std::optional<Bitmap> restore_;
    std::size_t total_ = 0;
};

} // namespace

std::optional<GIFCodec::Animation> GIFCodec::decode(std::span<const std::uint8_t> data,
                                                    std::string_view source) {
    Reader reader{data};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, readBytes, &error);
    if (!gif) {
        platform::Log::write("ui: GIF " + std::string(source) + " does not open (giflib error " +
                             std::to_string(error) + ")");
        return std::nullopt;
    }
    std::optional<Animation> result;
    if (!usable(gif->SWidth, gif->SHeight)) {
        platform::Log::write("ui: GIF " + std::string(source) + " has an unusable canvas");
    } else {
        Assembly assembly(gif, source);
        // The result can be ignored: a failure has already been logged, and the frames finished
        // before it are still in the assembly.
        assembly.run();
        if (!assembly.frames().empty())
            result = Animation{assembly.size(), std::move(assembly.frames())};
        else
            platform::Log::write("ui: GIF " + std::string(source) + " holds no whole frame");
    }
    DGifCloseFile(gif, &error);
    return result;
}

} // namespace ui
