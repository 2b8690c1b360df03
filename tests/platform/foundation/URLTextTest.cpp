#include "platform/foundation/URLText.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(URLText, WellFormedAddresses) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://a.example/web/#/?sn=1&sign=ab", true},
        {"https://a.example/#/home?key=AI&data=ab+/cd==&cc=ff", true},
        {"http://127.0.0.1:8080/x?y=%20", true},
        {"https://a.example/x#y#z", false},
        {"https://a b.example/", false},
        {"https:///path", false},
        {"no scheme", false},
        {"https://a.example/%2", false},
        {"https://a.example/\xE4\xB8\xAD", false},
    };
    for (const auto& [url, good] : cases)
        EXPECT_EQ(platform::URLText::isWellFormed(url), good) << url;
    EXPECT_EQ(platform::URLText::withoutQuery("https://a.example/web/#/?sn=1"), "https://a.example/web/");
    EXPECT_EQ(platform::URLText::fileURL("/res/html/a b.html"), "file:///res/html/a%20b.html");
}

} // namespace
