// Every picture the code asks for by a literal name is shipped in resources/images, collected from the
// sources the way the UI texts are.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::set<std::string> namesInCode() {
    static const std::string call = "Image::named(\"";
    std::set<std::string> names;
    for (const auto& file :
         fs::recursive_directory_iterator(fs::path(SORVANE_RESOURCES_DIR) / ".." / "src")) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
        std::ifstream in(file.path());
        std::stringstream code;
        code << in.rdbuf();
        const std::string text = code.str();
        for (auto at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            const auto start = at + call.size();
            const auto end = text.find('"', start);
            if (end != std::string::npos) names.insert(text.substr(start, end - start));
        }
    }
    return names;
}

TEST(ImageNames, EveryNamedPictureIsShipped) {
    const auto names = namesInCode();
    ASSERT_TRUE(names.count("Icon_Dis") && names.count("Icon"));
    for (const auto& name : names)
        EXPECT_TRUE(fs::is_regular_file(fs::path(SORVANE_RESOURCES_DIR) / "images" / (name + ".png")))
            << name;
}

} // namespace
