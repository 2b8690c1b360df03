// The URL image loader against a transport the test answers by hand, in any order: the placeholder while
// waiting, PNG and JPEG replies decoded, failures reported, and completions of superseded loads dropped.
#include "shell/widgets/SVURLImageLoader.h"

#include "platform/http/HttpTransport.h"
#include "platform/ui/JPEGCodec.h"
#include "platform/ui/PNGCodec.h"
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

namespace {

// Keeps each request with its completion instead of sending it. Entries stay in the list after
// being answered, so an index is the position in the order of sending and remains valid for the
// whole test, even for a load that was superseded or cancelled.
class HandAnsweredTransport : public platform::HttpTransport {
public:
    struct Pending {
        platform::HttpRequest request;
        std::function<void(platform::HttpResponse)> completion;
    };
    void send(platform::HttpRequest request,
              std::function<void(platform::HttpResponse)> completion) override {
        pending.push_back({std::move(request), std::move(completion)});
    }
    void answer(std::size_t index, long status, std::string body) {
        platform::HttpResponse response;
        response.status = status;
        response.body = std::move(body);
        // Runs the completion directly, so the loader has dealt with the reply when this returns.
        // An index that was not sent throws from at().
        pending.at(index).completion(response);
    }
    std::vector<Pending> pending;
};

ui::Bitmap bitmap(int width, int height) {
    ui::Bitmap pixels(width, height, ui::Bitmap::Format::RGBA8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.setPixel(x, y, {10, 120, 200, 255});
    return pixels;
}

// Built from the iterator range, so zero bytes inside an encoded picture do not cut the body
// short.
std::string text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class URLImageLoader : public ui::testing::UiTest {
protected:
    // The context owns the transport and the fixture keeps a reference to it. It is installed
    // before a test body makes its loader.
    HandAnsweredTransport& transport =
        context.setService<platform::HttpTransport>(std::make_unique<HandAnsweredTransport>());
    std::shared_ptr<ui::ImageView> view = std::make_shared<ui::ImageView>();
    std::vector<std::pair<bool, ui::Size>> completions;

    SVURLImageLoader::Completion record() {
        return [this](bool ok, const ui::Image& image) { completions.push_back({ok, image.size()}); };
    }
    // The name tells the pictures apart: a decoded one carries its URL, the placeholder its
    // resource name, and "-" stands for no image.
    std::string shown() const { return view->image() ? view->image()->name() : "-"; }
};

TEST_F(URLImageLoader, ShowsThePlaceholderThenTheDecodedPicture) {
    struct Case {
        std::string body;
        long status;
        bool ok;
    };
    // Status and body both count: a 404 fails, and so does a 200 whose bytes do not decode, even
    // when they begin like a PNG.
    const Case cases[] = {
        {text(ui::PNGCodec::encode(bitmap(6, 4))), 200, true},
        {text(ui::JPEGCodec::encode(bitmap(5, 3), 90)), 200, true},
        {"<html>not found</html>", 404, false},
        {"\x89PNG broken", 200, false},
        {"plain text", 200, false},
    };
    SVURLImageLoader loader(view);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        loader.load("http://127.0.0.1/p" + std::to_string(i), "1_mouse_big", record());
        EXPECT_EQ(shown(), "1_mouse_big");
        EXPECT_EQ(transport.pending.back().request.url, "http://127.0.0.1/p" + std::to_string(i));
        // Each load sends one request, so the case number is also the transport's index.
        transport.answer(i, cases[i].status, cases[i].body);
        EXPECT_EQ(completions.back().first, cases[i].ok) << i;
        EXPECT_EQ(shown(), cases[i].ok ? "http://127.0.0.1/p" + std::to_string(i) : "1_mouse_big") << i;
    }
    EXPECT_EQ(completions[0].second, (ui::Size{6, 4}));
    EXPECT_EQ(completions[1].second, (ui::Size{5, 3}));
}

TEST_F(URLImageLoader, OnlyTheLatestLoadFinishes) {
    SVURLImageLoader loader(view);
    loader.load("http://127.0.0.1/old", "1_mouse_big", record());
    loader.load("http://127.0.0.1/new", "1_mouse_big", record());
    const std::string picture = text(ui::PNGCodec::encode(bitmap(2, 2)));
    transport.answer(1, 200, picture);
    // The older reply arrives last with a valid picture, and must neither replace the newer one
    // nor call back.
    transport.answer(0, 200, picture);
    EXPECT_EQ(shown(), "http://127.0.0.1/new");
    EXPECT_EQ(completions.size(), 1u);
    // Cancelled, or gone with its loader: the reply is dropped.
    loader.load("http://127.0.0.1/cancelled", "1_mouse_big", record());
    loader.cancel();
    transport.answer(2, 200, picture);
    {
        // The loader dies at the end of this block while the transport still holds its completion,
        // so the late answer has to find out that the loader is gone.
        SVURLImageLoader gone(view);
        gone.load("http://127.0.0.1/gone", "1_mouse_big", record());
    }
    transport.answer(3, 200, picture);
    EXPECT_EQ(completions.size(), 1u);
    // Both dropped loads had put the placeholder back, and no picture followed.
    EXPECT_EQ(shown(), "1_mouse_big");
}

} // namespace
