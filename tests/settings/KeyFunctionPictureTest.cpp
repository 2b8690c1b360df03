// The product picture: fetched from the local server for the UI language, shown and kept as a local copy
// that stands in when the server has none; the copy's name, made of outside texts, never leaves Documents.
#include "KeyFunctionPageBed.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/ui/PNGCodec.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using keypagetest::Json;
using keypagetest::PageBed;
namespace fs = std::filesystem;

constexpr const char* kPicturePath = "/img/mouse.png";

std::string png(int width, int height) {
    ui::Bitmap bitmap(width, height, ui::Bitmap::Format::RGBA8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, {200, 40, 40, 255});
    const auto bytes = ui::PNGCodec::encode(bitmap);
    return {bytes.begin(), bytes.end()};
}

struct PictureBed : PageBed {
    std::string address = server.baseUrl() + kPicturePath;

    explicit PictureBed(const std::string& sno = "SN-S") {
        user().setProductCode("7");
        server.on("GET", kPicturePath, test::ScriptedReply{200, "image/png", png(12, 8)});
        server.on("GET", "/img/english.png", test::ScriptedReply{200, "image/png", png(4, 4)});
        const Json images = Json::array({{{"EN_US", {{{"img", server.baseUrl() + "/img/english.png"}}}}},
                                         {{"ZH_CN", {{{"img", address}}}}}});
        answer(keypagetest::reply(keypagetest::twoKeys(), {{"images", images}, {"sno", sno}}));
    }
    std::string documents() { return context.paths().documents(); }
    // Waits until the picture view shows a picture of that name.
    bool shows(const std::string& name) {
        return context.loop.pumpUntil(
            [&] {
                const auto& image = keyPage->mouseTypeImageView()->image();
                return image && image->name() == name;
            },
            10);
    }
    std::vector<std::string> filesInDocuments() {
        std::vector<std::string> names;
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(documents()).parent_path().parent_path()))
            if (entry.path().extension() == ".png") names.push_back(entry.path().string());
        return names;
    }
};

TEST(ProductPicture, APictureFromTheServerIsShownAndKept) {
    PictureBed bed;
    bed.load();
    ASSERT_TRUE(bed.shows(bed.address));
    const auto& image = *bed.keyPage->mouseTypeImageView()->image();
    EXPECT_EQ(image.size(), (ui::Size{12, 8}));
    const std::string copy = bed.documents() + "/7_SN-S.png";
    ASSERT_TRUE(bed.context.loop.pumpUntil([&] { return fs::exists(copy); }, 5));
    bool read = false;
    const std::string kept = platform::readWholeFile(copy, read);
    ASSERT_TRUE(read);
    EXPECT_EQ(SVURLImageLoader::decode(kept, "copy")->size(), (ui::Size{12, 8}));

    // The server loses the picture: the placeholder shows while asking, then the local copy.
    bed.server.on("GET", kPicturePath, test::ScriptedReply{404, "text/plain", "gone"});
    bed.keyPage->showProductImage();
    EXPECT_EQ(bed.keyPage->mouseTypeImageView()->image()->name(), "1_mouse_big");
    ASSERT_TRUE(bed.shows(copy));
    EXPECT_EQ(bed.keyPage->mouseTypeImageView()->image()->size(), (ui::Size{12, 8}));
}

TEST(ProductPicture, TheLanguageChoosesThePictureAndNoImagesClearIt) {
    PictureBed bed;
    bed.load();
    ASSERT_TRUE(bed.shows(bed.address));
    bed.changeUiLanguage(2);
    ASSERT_TRUE(bed.shows(bed.server.baseUrl() + "/img/english.png"));
    bed.apply(keypagetest::reply(keypagetest::twoKeys()));
    EXPECT_FALSE(bed.keyPage->mouseTypeImageView()->image().has_value());
}

TEST(ProductPicture, BrokenDataKeepsThePlaceholder) {
    PictureBed bed;
    bed.server.on("GET", kPicturePath, test::ScriptedReply{200, "image/png", "\x89PNG but not really"});
    bed.load();
    bed.waitFor(kPicturePath, 1);
    EXPECT_EQ(bed.keyPage->mouseTypeImageView()->image()->name(), "1_mouse_big");
    EXPECT_TRUE(bed.filesInDocuments().empty());
}

TEST(ProductPicture, ASerialNumberWithPathsStaysInsideDocuments) {
    struct Case {
        std::string sno;
        std::string kept;
    };
    for (const auto& c : {Case{"../../evil", "evil.png"}, Case{"a/../b", "b.png"}, Case{"/..", ""}}) {
        PictureBed bed(c.sno);
        bed.load();
        ASSERT_TRUE(bed.shows(bed.address));
        bed.context.loop.pumpUntil([] { return false; }, 0.2);
        const auto files = bed.filesInDocuments();
        if (c.kept.empty()) {
            EXPECT_TRUE(files.empty()) << c.sno;
        } else {
            EXPECT_EQ(files, std::vector<std::string>{bed.documents() + "/" + c.kept}) << c.sno;
        }
    }
}

} // namespace
