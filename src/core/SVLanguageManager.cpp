/*
 * Keeps the app's language selections as plain indexes and turns them into service codes and
 * display names by looking them up in JSON lists or fixed tables. Index setters go through
 * setIndex(), which updates the held member and writes the user defaults, and codeAt() turns an
 * index back into a code. The dictation and target lists load lazily through listOrFallBack(). The
 * constructor reads the tag selections, but the stored UI, dictation and target indexes count only
 * once setAsrLanguageType() has run. A new UI index is also published to the shared string tables,
 * while the title lists, once built, change only through shouldRefreshData().
 */
#include "core/SVLanguageManager.h"

#include "core/HNLLocalizedString.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/StringTables.h"
#include "platform/foundation/TextNumber.h"

using nlohmann::ordered_json;

namespace {

// Stored choices are found again only by these exact texts, so changing one makes an existing
// value read as absent and its default apply. The first two keys hold lists as JSON text, the
// others hold indexes.
constexpr const char* kAudioLanguageArr = "audioLanguageArrKey";
constexpr const char* kToLanguageArr = "toLanguageArrKey";
constexpr const char* kUiLanguageIndex = "uiLanguageIndexKey";
constexpr const char* kAudioLanguageIndex = "audioLanguageIndexKey";
constexpr const char* kToLanguageIndex = "toLanguageIndexKey";
constexpr const char* kSearchEngineTag = "SV_Search_Engine_Key";
constexpr const char* kFromWordInputTag = "SV_From_Word_Input_Key";
constexpr const char* kWordInputTag = "SV_Word_Input_Key";
constexpr const char* kScreenshotsFromTag = "SV_ScreenshotsFromTag_Key";
constexpr const char* kScreenshotsTag = "SV_ScreenshotsTag_Key";
constexpr const char* kCopyCmdIndex = "copyCmdIndexKey";

// What a selection past the end of its list answers.
constexpr const char* kFallbackCode = "ZH_CN";
// Used by adpcmBatchSize() when the selected entry gives no positive size.
constexpr std::uint64_t kDefaultAdpcmBatchSize = 1280;

// Server entries are dictionaries of texts, but a server may send anything: only a text (or a number,
// written out) counts as a value; a missing key, a null or a nested value does not.
std::optional<std::string> entryText(const ordered_json& entry, const char* key) {
    // adpcmBatchSize() passes a null here when an entry has no format sizes, so a value that is
    // not an object has to answer nothing.
    if (!entry.is_object()) return std::nullopt;
    auto it = entry.find(key);
    if (it == entry.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // A number comes out as its JSON text, 640 as "640", so callers handle one type only. Booleans
    // fall through to nothing.
    if (it->is_number()) return it->dump();
    return std::nullopt;
}

// Separates two failures: an index past the end answers "ZH_CN", while an entry that exists but
// has no usable code answers an empty text. With an empty list every index is past the end.
std::string codeAt(const ordered_json& list, std::uint64_t index) {
    if (index >= list.size()) return kFallbackCode;
    return entryText(list[index], "code").value_or(std::string());
}

// A list as the server sent it, or as an earlier run stored it; anything but a list counts as none.
ordered_json asList(ordered_json value, const char* what) {
    if (value.is_array()) return value;
    // A null stays silent because listOrFallBack() passes one for text it could not parse, which
    // it has already logged.
    if (!value.is_null()) platform::Log::write(std::string(what) + " is not a list; ignored");
    return ordered_json::array();
}

} // namespace

// The row number is the UI language index kept in the user defaults, so a row inserted in the
// middle would shift the choices already stored; new rows belong at the end. kUILanguageCount must
// grow with the table: a count larger than the number of rows still compiles and leaves null
// pointers in the last elements. namesOf() uses the last row for any index past the table.
const std::array<SVLanguageManager::UILanguage, SVLanguageManager::kUILanguageCount>&
SVLanguageManager::uiLanguages() {
    static const std::array<UILanguage, kUILanguageCount> table = {{
        {"zh-Hans", "ZH_CN", "name"},
        {"zh-Hant", "ZH_TW", "nameTw"},
        {"en", "EN_US", "nameEn"},
        {"ja", "JA_JP", "nameJp"},
        {"vi", "VI_VN", "nameVi_vn"},
        {"ru", "RU_RU", "nameRu_ru"},
        {"ar", "AR_EG", "nameAr_sa"},
        {"de", "DE_DE", "nameDe_de"},
        {"es", "ES_ES", "nameEs_es"},
        {"fr", "FR_FR", "nameFr_fr"},
        {"id", "ID_ID", "nameId_id"},
        {"it", "IT_IT", "nameIt_it"},
        {"ko", "KO_KR", "nameKo_kr"},
        {"tr", "TR_TR", "nameTr_tr"},
        {"th", "TH_TH", "nameTh_th"},
        {"fil", "FIL_PH", "nameFil_ph"},
        {"ms", "MAY_MAY", "nameMay_may"},
    }};
    return table;
}

// Row order matters, because selections are positions in this list: index 0 is ZH_CN, 1 is KO_KR
// and 3 is ZH_SC. The entries use the keys that codeAt() and namesOf() look up, so they can stand
// in for a server list without special handling.
ordered_json SVLanguageManager::builtInLanguageEntries() {
    struct Row {
        const char *code, *name, *nameTw, *nameEn, *nameJp;
    };
    static constexpr Row kRows[] = {
        {"ZH_CN", "中文简体", "中文簡體", "Chinese (Simplified)", "中国語簡体"},
        {"KO_KR", "韩语", "韓語", "Korean", "韓国語"},
        {"ZH_TW", "中文繁体", "中文繁體", "Chinese (Taiwan)", "中国語繁体"},
        {"ZH_SC", "四川话", "四川話", "Sichuan Dialect (Sichuan, China)", "四川方言"},
        {"ZH_GD", "粤语", "粵語", "Cantonese (China)", "広東語"},
        {"EN_US", "英语（美国）", "英語（美國）", "English (United States)", "英語（米国）"},
    };
    ordered_json entries = ordered_json::array();
    // Each braced list consists of pairs that start with a text, which makes nlohmann build an
    // object and not a nested array.
    for (const Row& row : kRows)
        entries.push_back({{"code", row.code},
                           {"name", row.name},
                           {"nameTw", row.nameTw},
                           {"nameEn", row.nameEn},
                           {"nameJp", row.nameJp}});
    return entries;
}

// Positions in this table are passed on as indexes, so rows must not be sorted, merged or removed.
// The constructor copies the codes into microsoftLanguageArray_ and getMy_ToLanguageArray() walks
// the same rows for the names, which keeps both lists parallel.
const std::vector<SVLanguageManager::TranslatorLanguage>& SVLanguageManager::translatorLanguages() {
    static const std::vector<TranslatorLanguage> table = {
        {"zh-Hans", "简体中文"},
        {"zh-Hant", "繁体中文"},
        {"en", "英语"},
        {"ar", "阿拉伯语"},
        {"et", "爱沙尼亚语"},
        {"bg", "保加利亚语"},
        {"pl", "波兰语"},
        {"da", "丹麦语"},
        {"de", "德语"},
        {"ru", "俄语"},
        {"fr", "法语"},
        {"fil", "菲律宾语"},
        {"ko", "韩语"},
        {"nl", "荷兰语"},
        {"cs", "捷克语"},
        {"pt", "葡萄牙语"},
        {"ja", "日语"},
        {"sv", "瑞典语"},
        {"sl", "斯洛文尼亚语"},
        {"th", "泰语"},
        {"es", "西班牙语"},
        {"el", "希腊语"},
        {"hu", "匈牙利语"},
        {"it", "意大利语"},
        {"vi", "越南语"},
        {"yue", "粤语"},
        {"ro", "罗马尼亚语"},
        {"af", "南非荷兰语"},
        {"bn", "孟加拉语"},
        {"bs", "波斯尼亚语"},
        {"ca", "加泰罗尼亚语"},
        {"hr", "克罗地亚语"},
        {"fj", "斐济语"},
        // Filipino stands twice in the translator's list; the positions are what the server counts.
        {"fil", "菲律宾语"},
        {"ht", "海地克里奥尔语"},
        {"he", "希伯来语"},
        {"hi", "印地语"},
        {"mww", "白苗语"},
        {"is", "冰岛语"},
        {"id", "印度尼西亚语"},
        {"sw", "斯瓦希里语"},
        {"tlh", "克林贡语"},
        {"tlh-Qaak", "克林贡语（piqaD）"},
        {"lv", "拉脱维亚语"},
        {"lt", "立陶宛语"},
        {"mg", "马达加斯加语"},
        {"ms", "马来语"},
        {"mt", "马耳他语"},
        {"nb", "挪威语"},
        {"fa", "波斯语"},
        {"otq", "克雷塔罗奥托米语"},
        {"sm", "萨摩亚语"},
        {"sr-Cyrl", "塞尔维亚语（西里尔文）"},
        {"sr-Latn", "塞尔维亚语（拉丁文）"},
        {"sk", "斯洛伐克语"},
        {"ty", "塔希提语"},
        {"ta", "泰米尔语"},
        {"te", "泰卢固语"},
        {"to", "汤加语"},
        {"tr", "土耳其语"},
        {"uk", "乌克兰语"},
        {"ur", "乌尔都语"},
        {"cy", "威尔士语"},
        {"yua", "尤卡坦玛雅语"},
    };
    return table;
}

SVLanguageManager& SVLanguageManager::sharedInstance() {
    return platform::Context::current().shared<SVLanguageManager>();
}

SVLanguageManager::SVLanguageManager() : defaults_(platform::Context::current().userDefaults()) {
    searchEngineTag_ = readIndex(kSearchEngineTag, 0);
    fromWordInputTag_ = readIndex(kFromWordInputTag, 0);
    wordInputTag_ = readIndex(kWordInputTag, 0);
    screenshotsFromTag_ = readIndex(kScreenshotsFromTag, 0);
    // The only tag that starts at 1 when nothing is stored: the second target entry, KO_KR in the
    // built-in list.
    screenshotsTag_ = readIndex(kScreenshotsTag, 1);
    copyCmdIndex_ = readIndex(kCopyCmdIndex, 0);
    for (const auto& language : translatorLanguages())
        microsoftLanguageArray_.push_back(language.code);
    // The UI index is still 0 here, so the first table published is "zh-Hans", whatever index is
    // stored; setAsrLanguageType() publishes again after reading it.
    publishUiLanguage();
}

SVLanguageManager::~SVLanguageManager() = default;

// Asks for the key first, because a stored 0 is a real choice and must not be replaced by a
// default. For the screenshot target, a stored 0 stays 0 while a missing key gives 1.
std::uint64_t SVLanguageManager::readIndex(const char* key, std::uint64_t whenAbsent) const {
    // A negative stored number wraps to a huge index, which every reader treats as past its list.
    return defaults_.hasKey(key) ? static_cast<std::uint64_t>(defaults_.integerForKey(key)) : whenAbsent;
}

// An unchanged value returns early and costs no write to the defaults. The value is not checked
// against any list, since lists can change later; range handling is left to the readers.
void SVLanguageManager::setIndex(std::uint64_t& held, std::uint64_t value, const char* key) {
    if (held == value) return;
    held = value;
    defaults_.setObjectAndSynchronize(key, value);
}

// Loads the indexes the constructor leaves at 0. The UI index has to be read before
// publishUiLanguage(), which publishes whatever the member holds at that moment.
void SVLanguageManager::setAsrLanguageType(std::int64_t type) {
    asrLanguageType_ = type;
    uiLanguageIndex_ = readIndex(kUiLanguageIndex, 0);
    publishUiLanguage();
    audioLanguageIndex_ = readIndex(kAudioLanguageIndex, 0);
    // The type affects only the default. A stored target index wins, and the default itself is not
    // written back, so a later call with another type can still give another default.
    toLanguageIndex_ = readIndex(kToLanguageIndex, type != 0 ? 3 : 0);
}

// --- lists ---

// Lists are stored as JSON text: a server entry may hold values (a JSON null among them) that the
// settings store's own types could not carry, and the text reads back as the very same entries.
const ordered_json& SVLanguageManager::listOrFallBack(ordered_json& held, const char* key) {
    // Once the held list has entries, the defaults are not consulted again. Only a setter that
    // leaves it empty brings back the stored or built-in list.
    if (!held.empty()) return held;
    if (auto stored = defaults_.objectForKey(key)) {
        // With exceptions switched off, bad text gives a discarded value instead of throwing, and
        // is then treated as no list. A stored value that is not a text is dumped first, so a list
        // kept as real JSON is read as well.
        ordered_json value = ordered_json::parse(
            stored->is_string() ? stored->get<std::string>() : stored->dump(), nullptr, false);
        if (value.is_discarded())
            platform::Log::write(std::string("the stored ") + key + " is not JSON; ignored");
        held = asList(value.is_discarded() ? ordered_json() : std::move(value), key);
    }
    // Covers a missing key, unreadable text and a stored empty list alike. It guarantees callers
    // at least one entry, which adpcmBatchSize() relies on when it indexes the result without a
    // check.
    if (held.empty()) held = builtInLanguageEntries();
    return held;
}

void SVLanguageManager::storeList(ordered_json& held, ordered_json list, const char* key) {
    held = asList(std::move(list), key);
    // An empty reply must not wipe the list an earlier reply left: the next read falls back to it.
    if (!held.empty()) defaults_.setObjectAndSynchronize(key, held.dump());
}

const ordered_json& SVLanguageManager::audioLanguageArr() {
    return listOrFallBack(audioLanguages_, kAudioLanguageArr);
}
void SVLanguageManager::setAudioLanguageArr(ordered_json list) {
    storeList(audioLanguages_, std::move(list), kAudioLanguageArr);
}

const ordered_json& SVLanguageManager::toLanguageArr() {
    return listOrFallBack(toLanguages_, kToLanguageArr);
}
void SVLanguageManager::setToLanguageArr(ordered_json list) {
    storeList(toLanguages_, std::move(list), kToLanguageArr);
}

void SVLanguageManager::setScreenshotsTranslateFromLanguageArray(ordered_json list) {
    // Held in memory only, with neither a stored copy nor built-in entries behind it. Until a list
    // is set, the source names are empty and the source code reads "ZH_CN".
    ocrSources_ = asList(std::move(list), "the OCR source list");
}

const std::vector<std::string>& SVLanguageManager::uiTitleLanguageArray() {
    // The texts are localized when the list is built and then kept, so a change of UI language
    // does not show here until shouldRefreshData() runs.
    if (!uiTitleLanguageArray_) uiTitleLanguageArray_ = getMy_UITitleLanguageArray();
    return *uiTitleLanguageArray_;
}

const std::vector<std::string>& SVLanguageManager::searchEngineArray() {
    if (!searchEngineArray_) searchEngineArray_ = getMy_SearchEngineArray();
    return *searchEngineArray_;
}

void SVLanguageManager::shouldRefreshData() {
    // Assigns into the cached lists, so references to their elements taken earlier are no longer
    // valid after this call.
    uiTitleLanguageArray_ = getMy_UITitleLanguageArray();
    searchEngineArray_ = getMy_SearchEngineArray();
}

// Product 487 is sold with Simplified Chinese only.
std::vector<std::string> SVLanguageManager::getMy_UITitleLanguageArray() const {
    if (platform::integerValue(SVUserInfoData::sharedInstance().productCode()) == 487)
        return {HNLLocalizedString::hnlAppLocalizedString("简体中文")};
    // The order follows the first three rows of uiLanguages(), so a position in this list is also
    // a valid UI language index: 2 is English in both.
    return {HNLLocalizedString::hnlAppLocalizedString("简体中文"),
            HNLLocalizedString::hnlAppLocalizedString("繁体中文"),
            HNLLocalizedString::hnlAppLocalizedString("英语")};
}

std::vector<std::string> SVLanguageManager::getMy_SearchEngineArray() const {
    // The search engine selection is a position in this list, so reordering it would change what a
    // stored tag means.
    return {HNLLocalizedString::hnlAppLocalizedString("百度"),
            HNLLocalizedString::hnlAppLocalizedString("谷歌"),
            HNLLocalizedString::hnlAppLocalizedString("雅虎")};
}

// --- selections ---

void SVLanguageManager::setUiLanguageIndex(std::uint64_t value) {
    setIndex(uiLanguageIndex_, value, kUiLanguageIndex);
    // Runs even when the index did not change. An index past the table is stored as given and
    // publishes no folder.
    publishUiLanguage();
}

std::optional<std::string> SVLanguageManager::uiLanguageFolder() const {
    if (uiLanguageIndex_ >= kUILanguageCount) return std::nullopt;
    return uiLanguages()[uiLanguageIndex_].folder;
}

// Whoever changes uiLanguageIndex_ has to call this afterwards; otherwise localized texts keep
// coming from the table published before.
void SVLanguageManager::publishUiLanguage() const {
    platform::Context::current().shared<platform::StringTables>().selectFolder(uiLanguageFolder());
}

std::uint64_t SVLanguageManager::audioLanguageIndex() {
    // Loads the list if needed, then corrects the held index for good: with six entries, a held 9
    // becomes 0 and stays 0 even if a longer list arrives later.
    if (audioLanguageIndex_ >= audioLanguageArr().size()) audioLanguageIndex_ = 0;
    return audioLanguageIndex_;
}
void SVLanguageManager::setAudioLanguageIndex(std::uint64_t value) {
    setIndex(audioLanguageIndex_, value, kAudioLanguageIndex);
}
void SVLanguageManager::setToLanguageIndex(std::uint64_t value) {
    setIndex(toLanguageIndex_, value, kToLanguageIndex);
}
void SVLanguageManager::setSearchEngineTag(std::uint64_t value) {
    setIndex(searchEngineTag_, value, kSearchEngineTag);
}
void SVLanguageManager::setFromWordInputTag(std::uint64_t value) {
    setIndex(fromWordInputTag_, value, kFromWordInputTag);
}
void SVLanguageManager::setWordInputTag(std::uint64_t value) {
    setIndex(wordInputTag_, value, kWordInputTag);
}
void SVLanguageManager::setScreenshotsFromTag(std::uint64_t value) {
    setIndex(screenshotsFromTag_, value, kScreenshotsFromTag);
}
void SVLanguageManager::setScreenshotsTag(std::uint64_t value) {
    setIndex(screenshotsTag_, value, kScreenshotsTag);
}
void SVLanguageManager::setCopyCmdIndex(std::uint64_t value) {
    setIndex(copyCmdIndex_, value, kCopyCmdIndex);
}

// --- names ---

// Each entry's name in the current UI language, else its Simplified Chinese name in that language's UI
// table (the built-in entries name only four languages, and a server entry may lack one), which is the
// Chinese name itself when the table has no such text; else nothing. The languages past the table (an
// index beyond 16) count as the last one.
std::vector<std::string> SVLanguageManager::namesOf(const ordered_json& list) const {
    // The explicit type lets std::min compare the 64-bit index with a std::size_t count on
    // platforms where the two types differ. An index of 40 is cut to 16, the "ms" row.
    const auto& language = uiLanguages()[std::min<std::uint64_t>(uiLanguageIndex_, kUILanguageCount - 1)];
    auto& tables = platform::Context::current().shared<platform::StringTables>();
    std::vector<std::string> names;
    for (const auto& entry : list) {
        auto name = entryText(entry, language.nameKey);
        if (!name || name->empty()) {
            name = entryText(entry, "name");
            // With Vietnamese selected, the built-in KO_KR entry has no "nameVi_vn", so its "韩语"
            // is looked up in the "vi" table.
            if (name && !name->empty()) name = tables.textIn(std::string(language.folder), *name);
        }
        // An entry without a name still adds an empty text, because the position of a name must
        // match the position of its code in the list.
        names.push_back(name.value_or(std::string()));
    }
    return names;
}

std::vector<std::string> SVLanguageManager::readAudioLanguageNameList() {
    return namesOf(audioLanguageArr());
}
std::vector<std::string> SVLanguageManager::readToLanguageNameList() {
    return namesOf(toLanguageArr());
}
std::vector<std::string> SVLanguageManager::readToLanguageFromNameList() {
    return namesOf(ocrSources_);
}
std::vector<std::string> SVLanguageManager::readFromWordInputNameList() {
    auto names = readToLanguageNameList();
    // Puts automatic detection at position 0 and moves each target up by one;
    // readFromHyperTranslateLanguageCode() takes that one off again.
    names.insert(names.begin(), HNLLocalizedString::hnlAppLocalizedString("自动检测"));
    return names;
}

// --- codes ---

std::string SVLanguageManager::readAudioLanguageCode() {
    return codeAt(audioLanguageArr(), audioLanguageIndex());
}
std::string SVLanguageManager::readToLanguageCode() {
    return codeAt(toLanguageArr(), toLanguageIndex_);
}
std::string SVLanguageManager::readFromHyperTranslateLanguageCode() {
    // Zero must be handled before the subtraction, which would wrap. With the built-in list, tag 1
    // gives ZH_CN and tag 2 gives KO_KR.
    if (fromWordInputTag_ == 0) return "auto";
    return codeAt(toLanguageArr(), fromWordInputTag_ - 1);
}
std::string SVLanguageManager::readToHyperTranslateLanguageCode() {
    return codeAt(toLanguageArr(), wordInputTag_);
}
std::string SVLanguageManager::readToScreenshotsTranslateFromLanguageCode() {
    return codeAt(ocrSources_, screenshotsFromTag_);
}
std::string SVLanguageManager::readToScreenshotsTranslateLanguageCode() {
    return codeAt(toLanguageArr(), screenshotsTag_);
}

std::string SVLanguageManager::readUILanguageCode() {
    // The setter is used so that the reset is both stored and published; the lookup below then
    // stays inside the table.
    if (uiLanguageIndex_ >= kUILanguageCount) setUiLanguageIndex(0);
    return uiLanguages()[uiLanguageIndex_].code;
}

// Looks for formatSize.adpcm in the selected dictation entry. A missing, nested, zero or negative
// size gives 1280, so the result is always positive. The index needs no further check, as
// audioLanguageIndex() has already brought it inside a list that is never empty.
std::uint64_t SVLanguageManager::adpcmBatchSize() {
    const auto& entry = audioLanguageArr()[audioLanguageIndex()];
    const ordered_json format =
        entry.is_object() ? entry.value("formatSize", ordered_json()) : ordered_json();
    const auto size = entryText(format, "adpcm");
    const std::int64_t bytes = size ? platform::integerValue(*size) : 0;
    return bytes > 0 ? static_cast<std::uint64_t>(bytes) : kDefaultAdpcmBatchSize;
}

// --- translator codes ---

std::vector<std::string> SVLanguageManager::getMy_ToLanguageArray() const {
    std::vector<std::string> names;
    for (const auto& language : translatorLanguages())
        names.push_back(HNLLocalizedString::hnlAppLocalizedString(language.nameKey));
    return names;
}

// Matches the service code exactly, including case. ZH_CN and ZH_SC share "zh-Hans", so the
// mapping cannot be reversed. The table covers the six built-in entries; any other code, such as
// JA_JP, gives an empty text.
std::string SVLanguageManager::convertTranslateCodeWithFromLanguageCode(const std::string& code) const {
    static const std::pair<const char*, const char*> kCodes[] = {
        {"ZH_CN", "zh-Hans"}, {"ZH_SC", "zh-Hans"}, {"KO_KR", "ko"},
        {"ZH_TW", "zh-Hant"}, {"ZH_GD", "yue"},     {"EN_US", "en"},
    };
    for (const auto& [service, translator] : kCodes)
        if (code == service) return translator;
    return {};
}

std::uint64_t
SVLanguageManager::convertTranslateIndexWithFromLanguageCode(const std::optional<std::string>& code) const {
    const std::string translator = code ? convertTranslateCodeWithFromLanguageCode(*code) : std::string();
    if (translator.empty()) return toLanguageIndex_;
    // Each code the conversion can return is in the translator table, so the search finds a
    // position: EN_US becomes "en" at 2, KO_KR becomes "ko" at 12. Adding a conversion whose code
    // is not in that table would yield the list's size instead.
    const auto it = std::find(microsoftLanguageArray_.begin(), microsoftLanguageArray_.end(), translator);
    return static_cast<std::uint64_t>(it - microsoftLanguageArray_.begin());
}

bool SVLanguageManager::isSameLanguageFromLanguageCode(const std::string& fromCode,
                                                       const std::string& toCode) const {
    // The arguments are of different kinds: a service code first, a translator code second. ZH_SC
    // and "zh-Hans" count as the same language.
    return convertTranslateCodeWithFromLanguageCode(fromCode) == toCode;
}
