// The key-function page's half that talks to the server: the model-info request, its two caches and the
// reply applied to the stores in a fixed order.
#include "core/SVLanguageManager.h"
#include "core/SVToolManager.h"
#include "core/net/SVGetCustomerKeyScene.h"
#include "core/net/SVHttpRequestManager.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"
#include "settings/MouseSettingViewController.h"
#include "settings/SVModelInfoFields.h"
#include "settings/SettingsNotifications.h"
#include "translate/SVAIWindowTool.h"

namespace {

using Json = nlohmann::ordered_json;
using svmodelinfo::field;

constexpr const char* kLastProductCodeKey = "kLastProductCode";
constexpr const char* kLastSNKey = "kLastSN";
constexpr const char* kCustomerKeyKey = "kMouseCustomerKey";
constexpr const char* kStoredLayoutKey = "kMouseSettingArrKey";
constexpr const char* kUpdateLeftItem = "kUpdateLeftItemNotification";
constexpr const char* kUpdateOCRList = "kUpdateOCRListNotification";

platform::UserDefaults& defaults() {
    return platform::Context::current().userDefaults();
}

void post(const char* name) {
    platform::Context::current().notificationCenter().post(name);
}

std::string deviceCacheKey(const SVGetCustomerKeyScene& scene) {
    return scene.productCode() + "_" + scene.sn();
}

Json commaList(const Json& code) {
    Json list = Json::array();
    for (auto& piece : svmodelinfo::splitOnCommas(svmodelinfo::readText(code)))
        list.push_back(std::move(piece));
    return list;
}

void flag(const Json& code, void (SVUserInfoData::*set)(bool), const char* name) {
    (SVUserInfoData::sharedInstance().*set)(svmodelinfo::readFlag(code, false, name));
}

// The feature switches the server names; an unknown name is skipped.
struct FunctionRow {
    const char* name;
    void (*apply)(const Json& code);
};
const FunctionRow kFunctions[] = {
    {"Laser", [](const Json& code) { flag(code, &SVUserInfoData::setIsLaser, "Laser"); }},
    {"Voice", [](const Json& code) { flag(code, &SVUserInfoData::setIsVoice, "Voice"); }},
    {"IFlytekChip",
     [](const Json& code) {
         flag(code, &SVUserInfoData::setIsIFlytekChip, "IFlytekChip");
         if (SVUserInfoData::sharedInstance().isIFlytekChip())
             SVHidCommandManager::sharedInstance().sendGetXunFeiChipDeviceInfoData();
     }},
    {"ReportRate",
     [](const Json& code) { SVUserInfoData::sharedInstance().setReportRateArr(commaList(code)); }},
    {"DPI", [](const Json& code) { SVUserInfoData::sharedInstance().setServiceDpiArr(commaList(code)); }},
    {"AmbientLightSwitch",
     [](const Json& code) { flag(code, &SVUserInfoData::setIsAmbientLightSwitch, "AmbientLightSwitch"); }},
    {"GPTS",
     [](const Json& code) { SVUserInfoData::sharedInstance().setServiceGPTS(svmodelinfo::readText(code)); }},
};

void resetFunctions() {
    auto& user = SVUserInfoData::sharedInstance();
    user.setReportRateArr(std::nullopt);
    user.setServiceDpiArr(std::nullopt);
    user.setIsLaser(false);
    user.setIsVoice(false);
    user.setIsIFlytekChip(false);
    user.setIsAmbientLightSwitch(false);
    user.setServiceGPTS(std::string());
}

void applyFunctions(const Json& functions) {
    if (functions.is_null()) return;
    if (!functions.is_array()) return platform::Log::write("model info: \"functions\" is no list; skipped");
    for (const auto& entry : functions) {
        if (!entry.is_object()) {
            platform::Log::write("model info: a function entry is no object; skipped");
            continue;
        }
        const std::string name = svmodelinfo::readText(field(entry, "name"));
        for (const auto& row : kFunctions)
            if (name == row.name) row.apply(field(entry, "code"));
    }
}

// A list field replaces its list and tells the panels; of another form it is skipped and the list kept.
bool isList(const Json& value, const char* name) {
    if (value.is_array()) return true;
    if (!value.is_null())
        platform::Log::write(std::string("model info: \"") + name + "\" is no list; skipped");
    return false;
}

void applyServiceFields(const Json& data) {
    auto& user = SVUserInfoData::sharedInstance();
    user.setAppKey(svmodelinfo::readText(field(data, "appkey")));
    user.setRegion(svmodelinfo::readText(field(data, "region")));
    user.setSno(svmodelinfo::readText(field(data, "sno")));
}

void applyOcr(const Json& ocr) {
    if (!ocr.is_object()) {
        if (!ocr.is_null()) platform::Log::write("model info: \"xfocr\" is no object; skipped");
        return;
    }
    auto& user = SVUserInfoData::sharedInstance();
    const auto text = [&](const char* name) -> std::optional<std::string> {
        const Json& value = field(ocr, name);
        if (value.is_null()) return std::nullopt;
        return svmodelinfo::readText(value);
    };
    user.setXunFeiAppId(text("appId"));
    user.setXunFeiAppKey(text("appKey"));
    if (isList(field(ocr, "languages"), "xfocr.languages")) {
        SVLanguageManager::sharedInstance().setScreenshotsTranslateFromLanguageArray(field(ocr, "languages"));
        post(kUpdateOCRList);
    }
}

void applyLanguageLists(const Json& data) {
    auto& languages = SVLanguageManager::sharedInstance();
    if (isList(field(data, "languages"), "languages")) {
        languages.setAudioLanguageArr(field(data, "languages"));
        post(settingsnote::kUpdateInputAudioList);
    }
    if (isList(field(data, "transLanguages"), "transLanguages")) {
        languages.setToLanguageArr(field(data, "transLanguages"));
        post(settingsnote::kUpdateTranslateList);
    }
}

} // namespace

void MouseSettingViewController::getCustomerKey() {
    if (SVUserInfoData::sharedInstance().isDisableDevice()) return;
    SVToolManager::writeLog("获取按键设置");
    auto scene = std::make_shared<SVGetCustomerKeyScene>();
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(
        scene, [this, alive = std::weak_ptr<bool>(alive_), scene](bool success, const SVHttpResult& result) {
            if (!alive.lock()) return;
            const std::string cacheKey = deviceCacheKey(*scene);
            if (success) {
                const Json& data = std::get<Json>(result);
                handleModelInfoWithInfoData(data, *scene);
                // Only an object is worth replaying; anything else would push a good copy out.
                if (data.is_object()) {
                    defaults().setString(cacheKey, data.dump());
                    defaults().synchronize();
                }
                return;
            }
            const auto cached = defaults().stringForKey(cacheKey);
            handleModelInfoWithInfoData(cached ? Json::parse(*cached, nullptr, false) : Json(), *scene);
        });
}

void MouseSettingViewController::handleModelInfoWithInfoData(const Json& given,
                                                             const SVGetCustomerKeyScene& scene) {
    SVToolManager::writeLog("handleModelInfoWithInfoData");
    Json data = Json::object();
    if (given.is_object()) {
        data = given;
        if (!data.empty()) {
            defaults().setString(kLastProductCodeKey, scene.productCode());
            defaults().setString(kLastSNKey, scene.sn());
            defaults().setString(kCustomerKeyKey, data.dump());
            defaults().synchronize();
        }
    } else if (defaults().stringForKey(kLastProductCodeKey) == scene.productCode() &&
               defaults().stringForKey(kLastSNKey) == scene.sn()) {
        const auto last = defaults().stringForKey(kCustomerKeyKey);
        const Json replay = last ? Json::parse(*last, nullptr, false) : Json();
        if (replay.is_object()) data = replay;
    }

    applyServiceFields(data);
    const Json& images = field(data, "images");
    imagesArr_ = isList(images, "images") ? images : Json::array();
    showProductImage();
    applyOcr(field(data, "xfocr"));
    applyLanguageLists(data);
    resetFunctions();
    applyFunctions(field(data, "functions"));
    post(kUpdateLeftItem);

    auto layout = std::make_shared<MouseModelSettingModel>();
    MouseModelSettingModel::fieldList().fromJson(*layout, data);
    auto& list = *mouseSettingArr();
    list.clear();
    list.insert(list.end(), layout->keyInfos().begin(), layout->keyInfos().end());
    mouseModelSettingModel_ = std::move(layout);
    newLayoutRevision();
    SVUserInfoData::sharedInstance().setMouseSettingArr(mouseSettingArr());
    defaults().setString(kStoredLayoutKey, MouseSettingModel::fieldList().toJson(list).dump());
    defaults().synchronize();
    configUI();

    const std::string address = svmodelinfo::readText(field(data, "chatChromeUrl"));
    auto& user = SVUserInfoData::sharedInstance();
    if (!address.empty() && address != user.chatGPTURL()) {
        user.setChatGPTURL(address);
        SVAIWindowTool::sharedInstance().initSubViews();
    }
}
