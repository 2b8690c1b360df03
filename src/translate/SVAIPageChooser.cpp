#include "translate/SVAIPageChooser.h"

#include "General/QZKit/NSString+QZ.h"
#include "General/QZKit/QZUTF16.h"
#include "core/SVLanguageManager.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/URLText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

std::string setting(const char* key) {
    return platform::Context::current().config().value(key);
}

// What one address is made of, read once when the page is chosen.
struct Inputs {
    std::string productCode;
    // Signed as it is; in the address encoded as a query component, so an ordinary serial number stays as
    // it is and an odd one adds no field.
    std::string serial;
    std::string serialField;
    std::string time;
};

std::string md5(const std::string& text) {
    return NSStringQZ::sv_md5(text);
}

std::string qentaPage(const Inputs& in) {
    const std::string sign = md5(setting("aiPage216ChannelKey") + in.serial + in.time);
    return setting("aiPage216BaseURL") + "/web/#/?mouseDeviceId=" + in.serialField + "&sign=" + sign +
           "&time=" + in.time;
}

std::string messageSendPage(const Inputs& in) {
    return setting("aiPage229BaseURL") + "?time=" + in.time;
}

// The query goes as UTF-16 units XORed with the key's, then base64 of the result's UTF-8 bytes; the
// scrambled units can be NUL or control characters, so they stay in counted strings all the way.
std::string scrambledPage(const Inputs& in) {
    const std::string key = setting("aiPage44ScrambleKey");
    const std::u16string keyUnits = QZUTF16::toUnits(key);
    if (keyUnits.empty()) {
        platform::Log::write("AI page: no scrambling key is configured");
        return {};
    }
    const std::string plain = "channel_id=0l&device_id=" + in.serialField + "&model=" + in.productCode +
                              "&pcid=" + NSStringQZ::sv_getMacAddress().value_or("") +
                              "&timestamp=" + in.time + "&token=" + setting("aiPage44Token") +
                              "&action=click";
    std::u16string units = QZUTF16::toUnits(plain);
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(units[i] ^ keyUnits[i % keyUnits.size()]);
    const std::string data = NSStringQZ::sv_base64EncodeString(QZUTF16::fromUnits(units));
    return setting("aiPage44BaseURL") + "/#/home?key=AI&data=" + data + "&cc=" + md5(data + key);
}

std::string workspacePage(const Inputs& in) {
    return setting("aiPage266BaseURL") + "/workspace?sno=" + in.serialField + "&time=" + in.time;
}

std::string partnerPage(const Inputs& in) {
    const std::string sign = md5(setting("partnerSignSalt") + in.serial + in.time);
    return setting("aiPage209BaseURL") + "/web/#/?sn=" + in.serialField + "&sign=" + sign +
           "&timestamp=" + in.time;
}

std::string serialNumber() {
    return SVUserInfoData::sharedInstance().sno().value_or("");
}

std::string qentaCall(const std::string& question) {
    return "qentaSendMessage('" + setting("aiPage216ChannelKey") + "','" + question + "',true)";
}

std::string messageSendCall(const std::string& question) {
    const std::string serial = serialNumber();
    const std::string time = NSStringQZ::getTimeStr();
    nlohmann::ordered_json signature;
    signature["sn"] = serial;
    signature["timestamp"] = static_cast<std::int32_t>(NSStringQZ::integerValue(time));
    signature["sign"] = md5(serial + "#" + time + "#" + setting("aiPage229SignSalt"));
    return "MESSAGE_SEND('" + question + "'," + NSStringQZ::convertToJsonData(signature) + ")";
}

std::string externalCall(const std::string& question) {
    return "externalFunc('send','" + question + "')";
}

std::string aiMouseCall(const std::string& question) {
    return "aiMouseExternalFunc('send','" + question + "')";
}

std::string ownChatCall(const std::string& question) {
    return "handlInputValue('" + question + "',2)";
}

// One row per partner page, tested in this order: its product codes, its address, its send function.
struct PartnerRow {
    std::vector<std::int64_t> codes;
    std::string (*address)(const Inputs&);
    std::string (*call)(const std::string& question);
};
const std::array<PartnerRow, 5> kPartnerPages = {{
    {{216}, qentaPage, qentaCall},
    {{229, 217, 166}, messageSendPage, messageSendCall},
    {{44, 282}, scrambledPage, externalCall},
    {{266}, workspacePage, aiMouseCall},
    {{209, 285}, partnerPage, externalCall},
}};

const PartnerRow* partnerRow() {
    const std::int64_t code = NSStringQZ::integerValue(SVUserInfoData::sharedInstance().productCode());
    for (const auto& row : kPartnerPages)
        if (std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end()) return &row;
    return nullptr;
}

bool containsConfigured(const std::string& text, const std::string& configured) {
    return !configured.empty() && text.find(configured) != std::string::npos;
}

SVAIPage resourcePage() {
    const std::string url =
        platform::URLText::fileURL(platform::Context::current().paths().resource("html/chrome.html"));
    return {SVAIPage::Kind::File, url, url};
}

SVAIPage ownChatPage() {
    SVUserInfoData& info = SVUserInfoData::sharedInstance();
    const std::string reply = info.chatGPTURL().value_or("");
    if (reply.empty()) return resourcePage();
    SVLanguageManager& languages = SVLanguageManager::sharedInstance();
    const std::string code = languages.readUILanguageCode();
    std::string gpts = info.serviceGPTS().value_or("");
    if (gpts.empty()) gpts = "1,2,3,4,5,6,7,8";
    std::string first;
    if (code == "ZH_CN")
        first = reply + "?language=" + code;
    else if (containsConfigured(reply, setting("aiChatChineseHostLabel")))
        first = setting("aiChatChineseURL") + "?language=ZH_CN";
    else
        first = setting("aiChatInternationalURL") + "?language=" + code;
    first += "&xfText=";
    const bool chinese = languages.uiLanguageIndex() <= 1;
    const std::string logo = chinese ? "PELMORA_CN" : "PELMORA";
    const std::string full = first + "&sn=" + serialNumber() + "&logo=" + logo + "&logom=" + logo +
                             "&sorvaneAI=PELMORA-AI&gpts=" + gpts;
    const std::string encoded = NSStringQZ::urlQueryEncode(full);
    SVToolManager::writeLog("加载AI：" + encoded);
    return {SVAIPage::Kind::Address, encoded, ""};
}

} // namespace

SVAIPage SVAIPageChooser::choosePage() {
    const PartnerRow* row = partnerRow();
    if (!row) return ownChatPage();
    const std::string serial = serialNumber();
    const Inputs inputs{SVUserInfoData::sharedInstance().productCode(), serial,
                        NSStringQZ::qz_urlencode(serial), NSStringQZ::getTimeStr()};
    const std::string url = row->address(inputs);
    if (!platform::URLText::isWellFormed(url)) {
        platform::Log::write("AI page: the partner address " + platform::URLText::withoutQuery(url) +
                             " does not parse; nothing is loaded");
        return {};
    }
    return {SVAIPage::Kind::Address, url, ""};
}

SVAIPage SVAIPageChooser::loadHtml() {
    // Static pages of the own chat service by UI language, indexes 1 to 13.
    static constexpr std::array<const char*, 13> kStaticPages = {"tw", "en", "ja", "vi", "ru", "ar", "de",
                                                                 "es", "fr", "id", "it", "ko", "tr"};
    SVUserInfoData& info = SVUserInfoData::sharedInstance();
    const std::uint64_t index = SVLanguageManager::sharedInstance().uiLanguageIndex();
    const std::string time = NSStringQZ::getTimeStr();
    const std::string reply = info.chatGPTURL().value_or("");
    if (index == 0) {
        const std::string query = "?appkey=" + info.appKey() + "&ts=" + time;
        if (containsConfigured(reply, setting("aiChatSecondHostName")))
            return {SVAIPage::Kind::Address,
                    reply + query + "&sno=" + serialNumber() +
                        "&token=" + info.IFlytekChip_token().value_or(""),
                    ""};
        return {SVAIPage::Kind::Address, reply + query + "&ppt=iframe&sno=" + serialNumber() + "&ua=IOS", ""};
    }
    if (index > kStaticPages.size()) return {};
    const bool outside = info.region().value_or("") == "out";
    return {SVAIPage::Kind::Address,
            setting("aiChatStaticHost") + "/v2/tcchrome_" + kStaticPages[index - 1] +
                (outside ? "_out" : "") + ".html?ppt=iframe",
            ""};
}

std::string SVAIPageChooser::sendScript(const std::string& question) {
    const PartnerRow* row = partnerRow();
    return row ? row->call(question) : ownChatCall(question);
}
