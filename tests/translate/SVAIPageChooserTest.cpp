/*
 * Checks which AI page is chosen for a product code, a user interface language and the stored user
 * data, and which script sends a text to that page. The fixture fills the configuration with test
 * addresses and keys; a test then sets the device and compares the resulting address in full.
 * Signatures are recomputed here from the same parts in the same order. They depend on the time,
 * so the tests rely on the context's clock standing at kTime until it is advanced. Singletons
 * carry the user data and the language, so a test must set what it depends on.
 */
#include "translate/SVAIPageChooser.h"

#include "General/QZKit/NSString+QZ.h"
#include "General/QZKit/QZUTF16.h"
#include "core/SVAppLog.h"
#include "core/SVLanguageManager.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Config.h"
#include "platform/foundation/URLText.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace {

// The digest made here, not by the kit, so the signatures are checked against an independent MD5.
std::string md5(const std::string& text) {
    // EVP_Digest reports how many bytes it wrote. MD5 gives 16, so the hex text has 32 characters
    // and the rest of both buffers is unused.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    char hex[2 * EVP_MAX_MD_SIZE + 1];
    // Each call writes two digits and a terminator, which the next call overwrites; the last one
    // ends the string. The size 3 leaves room for that terminator.
    for (unsigned int i = 0; i < length; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return hex;
}

// The wall time at which the context's clock starts, in seconds. Signatures and time parameters
// are compared with it, so it must match that clock.
constexpr const char* kTime = "1700000000";
constexpr const char* kChannelKey = "ABCDEFGHIJKLMNOPQRSTUVWXY";
constexpr const char* kSalt209 = "0123456789abcdef";
constexpr const char* kSalt229 = "abcdefghijklmn";
constexpr const char* kScrambleKey = "Key0123456789xyz";
// The tail of the own page's query, up to the function codes that follow it. The rows below expect
// this form for English and the next one for both Chinese languages.
constexpr const char* kOwn = "&logo=PELMORA&logom=PELMORA&sorvaneAI=PELMORA-AI&gpts=";
constexpr const char* kOwnCN = "&logo=PELMORA_CN&logom=PELMORA_CN&sorvaneAI=PELMORA-AI&gpts=";

// Each test gets its own fixture and therefore its own context and configuration, so a key changed
// in one test does not reach another.
class SVAIPageChooserTest : public ::testing::Test {
protected:
    SVAIPageChooserTest() {
        auto& config = context.config();
        config.set("aiPage216BaseURL", "https://p216.example");
        config.set("aiPage216ChannelKey", kChannelKey);
        config.set("aiPage229BaseURL", "https://p229.example/chat");
        config.set("aiPage229SignSalt", kSalt229);
        config.set("aiPage44BaseURL", "https://p44.example");
        config.set("aiPage44ScrambleKey", kScrambleKey);
        config.set("aiPage44Token", "eyJ.token.sig");
        config.set("aiPage266BaseURL", "https://p266.example");
        config.set("aiPage209BaseURL", "https://p209.example");
        config.set("partnerSignSalt", kSalt209);
        config.set("aiChatChineseURL", "https://cn-chat.example");
        config.set("aiChatInternationalURL", "https://intl-chat.example");
        config.set("aiChatChineseHostLabel", "cnlabel");
    }
    // The serial is optional because a device may have none, which the pages must show as an empty
    // parameter. Call this before choosing a page, since both values go into the address.
    void device(const std::string& productCode, std::optional<std::string> serial = "SN1") {
        SVUserInfoData::sharedInstance().setProductCode(productCode);
        SVUserInfoData::sharedInstance().setSno(std::move(serial));
    }

    platform::TestContext context;
};

// One choice of page: the stored values that go in, then the expected kind and address. `reply` is
// the stored chat address and `gpts` the list of function codes.
struct PageCase {
    std::string name;
    std::string productCode;
    std::uint64_t uiLanguage;
    std::string reply;
    std::string gpts;
    std::optional<std::string> serial;
    SVAIPage::Kind kind;
    // Empty: the resource page.
    std::string url;
};

TEST_F(SVAIPageChooserTest, PagesByProductCodeAndUILanguage) {
    const std::string t = kTime;
    // For code 100, language 0 keeps the reply address. Languages 1 and 2 use the international
    // chat with ZH_TW or EN_US, but a reply host holding the label "cnlabel" switches them to the
    // Chinese chat with ZH_CN. Empty function codes become 1 to 8. The partner codes ignore the
    // reply and sign key, serial and time joined without separators; a missing serial simply drops
    // out. The serial is signed raw: "a&b c" goes into the digest as it is and into the address as
    // a%26b+c, while the own page writes a space as %20.
    const std::vector<PageCase> cases = {
        {"simplified Chinese, reply R, no function codes", "100", 0, "https://own.example/ai", "", "SN1",
         SVAIPage::Kind::Address,
         "https://own.example/ai?language=ZH_CN&xfText=&sn=SN1" + std::string(kOwnCN) + "1,2,3,4,5,6,7,8"},
        {"traditional Chinese on the Chinese host", "100", 1, "https://ai.cnlabel.example/x", "", "SN1",
         SVAIPage::Kind::Address,
         "https://cn-chat.example?language=ZH_CN&xfText=&sn=SN1" + std::string(kOwnCN) + "1,2,3,4,5,6,7,8"},
        {"traditional Chinese elsewhere", "100", 1, "https://own.example/ai", "", "SN1",
         SVAIPage::Kind::Address,
         "https://intl-chat.example?language=ZH_TW&xfText=&sn=SN1" + std::string(kOwnCN) + "1,2,3,4,5,6,7,8"},
        {"English with function codes", "100", 2, "https://own.example/ai", "3,9", "SN1",
         SVAIPage::Kind::Address,
         "https://intl-chat.example?language=EN_US&xfText=&sn=SN1" + std::string(kOwn) + "3,9"},
        {"English on the Chinese host", "100", 2, "https://cnlabel.example", "", "SN1",
         SVAIPage::Kind::Address,
         "https://cn-chat.example?language=ZH_CN&xfText=&sn=SN1" + std::string(kOwn) + "1,2,3,4,5,6,7,8"},
        {"own page encoded as a whole", "100", 0, "https://own.example/ai", "", "A B#",
         SVAIPage::Kind::Address,
         "https://own.example/ai?language=ZH_CN&xfText=&sn=A%20B%23" + std::string(kOwnCN) +
             "1,2,3,4,5,6,7,8"},
        {"own page without serial", "100", 0, "https://own.example/ai", "", std::nullopt,
         SVAIPage::Kind::Address,
         "https://own.example/ai?language=ZH_CN&xfText=&sn=" + std::string(kOwnCN) + "1,2,3,4,5,6,7,8"},
        {"no reply address", "100", 2, "", "", "SN1", SVAIPage::Kind::File, ""},
        {"216", "216", 2, "https://own.example/ai", "", "SN1", SVAIPage::Kind::Address,
         "https://p216.example/web/#/?mouseDeviceId=SN1&sign=" + md5(kChannelKey + std::string("SN1") + t) +
             "&time=" + t},
        {"216 without serial", "216", 0, "", "", std::nullopt, SVAIPage::Kind::Address,
         "https://p216.example/web/#/?mouseDeviceId=&sign=" + md5(kChannelKey + t) + "&time=" + t},
        {"229", "229", 0, "", "", "SN1", SVAIPage::Kind::Address, "https://p229.example/chat?time=" + t},
        {"217", "217", 0, "", "", "SN1", SVAIPage::Kind::Address, "https://p229.example/chat?time=" + t},
        {"166", "166", 0, "", "", "SN1", SVAIPage::Kind::Address, "https://p229.example/chat?time=" + t},
        {"266", "266", 0, "", "", "SN1", SVAIPage::Kind::Address,
         "https://p266.example/workspace?sno=SN1&time=" + t},
        {"209", "209", 0, "", "", "SN1", SVAIPage::Kind::Address,
         "https://p209.example/web/#/?sn=SN1&sign=" + md5(kSalt209 + std::string("SN1") + t) +
             "&timestamp=" + t},
        {"285", "285", 0, "", "", "SN1", SVAIPage::Kind::Address,
         "https://p209.example/web/#/?sn=SN1&sign=" + md5(kSalt209 + std::string("SN1") + t) +
             "&timestamp=" + t},
        {"odd serial signed as it is, encoded in the address", "209", 0, "", "", "a&b c",
         SVAIPage::Kind::Address,
         "https://p209.example/web/#/?sn=a%26b+c&sign=" + md5(kSalt209 + std::string("a&b c") + t) +
             "&timestamp=" + t},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The four inputs are set anew for each row, because the singletons would otherwise keep
        // those of the row before.
        device(c.productCode, c.serial);
        SVUserInfoData::sharedInstance().setChatGPTURL(c.reply);
        SVUserInfoData::sharedInstance().setServiceGPTS(c.gpts);
        SVLanguageManager::sharedInstance().setUiLanguageIndex(c.uiLanguage);
        const SVAIPage page = SVAIPageChooser::choosePage();
        EXPECT_EQ(page.kind, c.kind);
        // The resource page's address depends on where the resources lie at run time, so the table
        // leaves it empty and it is built here.
        const std::string url =
            c.url.empty() ? platform::URLText::fileURL(context.paths().resource("html/chrome.html")) : c.url;
        EXPECT_EQ(page.url, url);
        // Only a page loaded from a file names an address it may read from, and that is the page
        // itself; a web address leaves it empty.
        EXPECT_EQ(page.readAccessURL, c.kind == SVAIPage::Kind::File ? url : "");
    }
}

TEST_F(SVAIPageChooserTest, TheOwnPageIsLoggedWithItsEncodedAddress) {
    device("100");
    SVUserInfoData::sharedInstance().setChatGPTURL("https://own.example/ai");
    const SVAIPage page = SVAIPageChooser::choosePage();
    // Entries still waiting to be written would be missed below, so the log is drained before its
    // folder is read.
    SVAppLog::sharedInstance().drain();
    std::string log;
    // The files are joined and searched as one text, so the test does not depend on their names or
    // number.
    for (const auto& entry : std::filesystem::directory_iterator(context.paths().documents() + "/Log")) {
        bool ok = false;
        log += platform::readWholeFile(entry.path(), ok);
    }
    EXPECT_NE(log.find("加载AI：" + page.url), std::string::npos) << log;
}

// Takes the address apart in the reverse order of its making: the check value first, then Base64,
// then the XOR with the key, until the plain query can be compared. The serial has a slash and a
// space so that its encoding shows too.
TEST_F(SVAIPageChooserTest, TheScrambledQueryUnscramblesToItsPlainQueryAndCarriesItsCheckValue) {
    for (const std::string code : {"44", "282"}) {
        device(code, "S/N 1");
        const SVAIPage page = SVAIPageChooser::choosePage();
        const std::string prefix = "https://p44.example/#/home?key=AI&data=";
        ASSERT_TRUE(page.url.starts_with(prefix)) << page.url;
        const auto cc = page.url.find("&cc=");
        ASSERT_NE(cc, std::string::npos);
        const std::string data = page.url.substr(prefix.size(), cc - prefix.size());
        // The check value is the MD5 of the encoded data followed by the key, so it covers the
        // data exactly as it stands in the address. The 4 skips "&cc=".
        EXPECT_EQ(page.url.substr(cc + 4), md5(data + kScrambleKey));
        const auto scrambled = NSStringQZ::sv_base64DecodeString(data);
        ASSERT_TRUE(scrambled);
        std::u16string units = QZUTF16::toUnits(*scrambled);
        const std::u16string key = QZUTF16::toUnits(kScrambleKey);
        // "channel_id" XOR the key holds control units, which must survive the whole way.
        EXPECT_TRUE(std::any_of(units.begin(), units.end(), [](char16_t u) { return u < 0x20; }));
        // XOR with the same key undoes itself. The key has 16 units and repeats, so unit 16 meets
        // key[0] again. For example, 'h' (0x68) XOR 'e' (0x65) gives the control unit 0x0D, and a
        // second XOR with 'e' brings 'h' back.
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<char16_t>(units[i] ^ key[i % key.size()]);
        // The serial was encoded before scrambling, so "S/N 1" reads S%2FN+1 here. A machine
        // without a readable MAC address leaves pcid empty on both sides.
        EXPECT_EQ(QZUTF16::fromUnits(units), "channel_id=0l&device_id=S%2FN+1&model=" + code +
                                                 "&pcid=" + NSStringQZ::sv_getMacAddress().value_or("") +
                                                 "&timestamp=" + kTime + "&token=eyJ.token.sig&action=click");
    }
}

TEST_F(SVAIPageChooserTest, EachAddressTakesOneTimeStampAndTheNextSecondSignsAnew) {
    device("216");
    const std::string first = SVAIPageChooser::choosePage().url;
    // One second is the smallest step that changes an address, as the time goes in as whole
    // seconds.
    context.loop.advance(1);
    const std::string second = SVAIPageChooser::choosePage().url;
    EXPECT_NE(first, second);
    EXPECT_TRUE(second.ends_with("&time=1700000001"));
    // Finding the digest made with the later time proves that the signature and the time parameter
    // use the same stamp.
    EXPECT_NE(second.find(md5(kChannelKey + std::string("SN1") + "1700000001")), std::string::npos);
}

TEST_F(SVAIPageChooserTest, APartnerAddressThatDoesNotParseLoadsNothingAndIsLoggedWithoutItsQuery) {
    struct Case {
        const char* key;
        const char* base;
    };
    for (const Case& c : {Case{"aiPage266BaseURL", "not an address"}, Case{"aiPage266BaseURL", ""},
                          Case{"aiPage266BaseURL", "https://bad host.example"}}) {
        // A new capture for each row, so a message from an earlier row cannot satisfy the check of
        // a later one.
        platform::LogCapture logs;
        context.config().set(c.key, c.base);
        device("266", "SECRET-SN");
        const SVAIPage page = SVAIPageChooser::choosePage();
        EXPECT_EQ(page.kind, SVAIPage::Kind::None) << c.base;
        // The failure must be logged, yet the serial, which would stand in the query, must not
        // appear in the log.
        EXPECT_TRUE(logs.contains("does not parse")) << c.base;
        EXPECT_FALSE(logs.contains("SECRET-SN")) << c.base;
    }
    platform::LogCapture logs;
    context.config().set("aiPage44ScrambleKey", "");
    device("44");
    EXPECT_EQ(SVAIPageChooser::choosePage().kind, SVAIPage::Kind::None);
}

TEST_F(SVAIPageChooserTest, TheSendFunctionFollowsThePage) {
    // The string is it\'s, with the backslash in it: the text is already escaped for a quoted
    // script argument, and sendScript must insert it without escaping it again.
    const std::string q = "it\\'s";
    // Unlike the page signatures, this one joins its parts with "#": serial, time, salt, beginning
    // "SN1#1700000000#". The time is a bare number in the JSON, while the serial and the signature
    // are strings, so the text must match to the last quote.
    const std::string signed229 = std::string(R"({"sn":"SN1","timestamp":1700000000,"sign":")") +
                                  md5(std::string("SN1#") + kTime + "#" + kSalt229) + "\"}";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"216", "qentaSendMessage('" + std::string(kChannelKey) + "','it\\'s',true)"},
        {"229", "MESSAGE_SEND('it\\'s'," + signed229 + ")"},
        {"217", "MESSAGE_SEND('it\\'s'," + signed229 + ")"},
        {"166", "MESSAGE_SEND('it\\'s'," + signed229 + ")"},
        {"44", "externalFunc('send','it\\'s')"},
        {"282", "externalFunc('send','it\\'s')"},
        {"209", "externalFunc('send','it\\'s')"},
        {"285", "externalFunc('send','it\\'s')"},
        {"266", "aiMouseExternalFunc('send','it\\'s')"},
        {"100", "handlInputValue('it\\'s',2)"},
        {"", "handlInputValue('it\\'s',2)"},
    };
    // An empty product code is handled like 100 and gets the own page's function.
    for (const auto& [code, script] : cases) {
        device(code);
        EXPECT_EQ(SVAIPageChooser::sendScript(q), script) << code;
    }
}

TEST_F(SVAIPageChooserTest, TheUnusedChooserByUILanguage) {
    auto& info = SVUserInfoData::sharedInstance();
    context.config().set("aiChatSecondHostName", "second.example");
    context.config().set("aiChatStaticHost", "https://static.example");
    info.setAppKey("KEY");
    info.setSno("SN1");
    info.setIFlytekChip_token("TOK");
    struct Case {
        std::uint64_t index;
        std::string reply;
        std::string region;
        std::string url;
    };
    // With a reply address, that address is the base; on the configured second host the token
    // replaces the ppt and ua parameters. Without one, the language index picks a page on the
    // static host: 1 gives tw, 2 gives en and 13 gives tr. Region "out" adds "_out" to the English
    // name, while "in" leaves the Turkish one as it is. Indexes 14 and 16 have no page.
    const std::vector<Case> cases = {
        {0, "https://own.example/ai", "",
         "https://own.example/ai?appkey=KEY&ts=1700000000&ppt=iframe&sno=SN1&ua=IOS"},
        {0, "https://second.example/ai", "",
         "https://second.example/ai?appkey=KEY&ts=1700000000&sno=SN1&token=TOK"},
        {1, "", "", "https://static.example/v2/tcchrome_tw.html?ppt=iframe"},
        {2, "", "out", "https://static.example/v2/tcchrome_en_out.html?ppt=iframe"},
        {13, "", "in", "https://static.example/v2/tcchrome_tr.html?ppt=iframe"},
        {14, "", "", ""},
        {16, "", "", ""},
    };
    for (const auto& c : cases) {
        info.setChatGPTURL(c.reply);
        info.setRegion(c.region);
        SVLanguageManager::sharedInstance().setUiLanguageIndex(c.index);
        const SVAIPage page = SVAIPageChooser::loadHtml();
        EXPECT_EQ(page.url, c.url) << c.index;
        // An index without a page must give the kind None along with the empty address, so callers
        // can rely on either.
        EXPECT_EQ(page.kind, c.url.empty() ? SVAIPage::Kind::None : SVAIPage::Kind::Address) << c.index;
    }
}

} // namespace
