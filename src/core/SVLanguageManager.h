// Every language choice of the app: the UI language (one of 17 string tables), dictation, the targets and
// sources of translation, and the search engine. Each choice is an index into its list, kept in the user
// defaults; the operations here turn the indexes into the codes the services send and the names the pages
// show in the current UI language.
#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class UserDefaults;
}

class SVLanguageManager {
public:
    // One UI language: its string-table folder, its service code and the key of its name in a language
    // entry of the server's lists.
    struct UILanguage {
        const char* folder;
        const char* code;
        const char* nameKey;
    };
    static constexpr std::size_t kUILanguageCount = 17;
    static const std::array<UILanguage, kUILanguageCount>& uiLanguages();

    // The six entries dictation and translation use until the server has sent lists of its own.
    static nlohmann::ordered_json builtInLanguageEntries();

    // One language of the translator: its code and the UI text of its name.
    struct TranslatorLanguage {
        const char* code;
        const char* nameKey;
    };
    static const std::vector<TranslatorLanguage>& translatorLanguages();

    // Reads the selections that do not wait for setAsrLanguageType().
    SVLanguageManager();
    virtual ~SVLanguageManager();
    SVLanguageManager(const SVLanguageManager&) = delete;
    SVLanguageManager& operator=(const SVLanguageManager&) = delete;

    static SVLanguageManager& sharedInstance();

    // Reads the UI, dictation and voice-translation indexes; a non-zero type makes the translation target
    // default to the fourth entry.
    void setAsrLanguageType(std::int64_t type);
    std::int64_t asrLanguageType() const { return asrLanguageType_; }

    // --- lists (entries as the server sends them) ---
    // The held list; when it is empty, the stored one, else the built-in entries (held, not stored).
    const nlohmann::ordered_json& audioLanguageArr();
    // Holds the server's list and stores it; an empty list is held only, so the stored list stays.
    void setAudioLanguageArr(nlohmann::ordered_json list);
    const nlohmann::ordered_json& toLanguageArr();
    void setToLanguageArr(nlohmann::ordered_json list);
    const nlohmann::ordered_json& screenshotsTranslateFromLanguageArray() const { return ocrSources_; }
    void setScreenshotsTranslateFromLanguageArray(nlohmann::ordered_json list);
    // Selected-text and screenshot translation choose from the translation targets.
    const nlohmann::ordered_json& hyperTranslateLanguageArray() { return toLanguageArr(); }
    const nlohmann::ordered_json& hyperTranslateFromLanguageArray() { return toLanguageArr(); }
    const nlohmann::ordered_json& screenshotsTranslateLanguageArray() { return toLanguageArr(); }
    // Built on first read and again by shouldRefreshData().
    const std::vector<std::string>& uiTitleLanguageArray();
    const std::vector<std::string>& searchEngineArray();
    const std::vector<std::string>& microsoftLanguageArray() const { return microsoftLanguageArray_; }

    // --- selections ---
    std::uint64_t uiLanguageIndex() const { return uiLanguageIndex_; }
    void setUiLanguageIndex(std::uint64_t value);
    // The string table of the UI language; none for an index past the 17, which leaves the choice to the
    // system's preferred languages.
    std::optional<std::string> uiLanguageFolder() const;
    // An index past the dictation list reads 0; the stored index is left alone.
    std::uint64_t audioLanguageIndex();
    void setAudioLanguageIndex(std::uint64_t value);
    std::uint64_t toLanguageIndex() const { return toLanguageIndex_; }
    void setToLanguageIndex(std::uint64_t value);
    std::uint64_t searchEngineTag() const { return searchEngineTag_; }
    void setSearchEngineTag(std::uint64_t value);
    std::uint64_t fromWordInputTag() const { return fromWordInputTag_; }
    void setFromWordInputTag(std::uint64_t value);
    std::uint64_t wordInputTag() const { return wordInputTag_; }
    void setWordInputTag(std::uint64_t value);
    std::uint64_t screenshotsFromTag() const { return screenshotsFromTag_; }
    void setScreenshotsFromTag(std::uint64_t value);
    std::uint64_t screenshotsTag() const { return screenshotsTag_; }
    void setScreenshotsTag(std::uint64_t value);
    std::uint64_t copyCmdIndex() const { return copyCmdIndex_; }
    void setCopyCmdIndex(std::uint64_t value);

    // --- names in the current UI language ---
    std::vector<std::string> readUiLanguageNameList() { return uiTitleLanguageArray(); }
    std::vector<std::string> readSearchEngineNameList() { return searchEngineArray(); }
    std::vector<std::string> readAudioLanguageNameList();
    std::vector<std::string> readToLanguageNameList();
    std::vector<std::string> readToLanguageFromNameList();
    // The translation targets after "automatic detection".
    std::vector<std::string> readFromWordInputNameList();
    std::vector<std::string> readWordInputNameList() { return readToLanguageNameList(); }
    std::vector<std::string> readScreenshotsFromNameList() { return readToLanguageFromNameList(); }
    std::vector<std::string> readScreenshotsNameList() { return readToLanguageNameList(); }

    // --- codes; a selection past its list answers "ZH_CN" ---
    virtual std::string readAudioLanguageCode();
    std::string readToLanguageCode();
    // "auto" for automatic detection, else the translation target's code.
    std::string readFromHyperTranslateLanguageCode();
    std::string readToHyperTranslateLanguageCode();
    std::string readToScreenshotsTranslateFromLanguageCode();
    std::string readToScreenshotsTranslateLanguageCode();
    // Resets (and stores) a UI index past the 17 languages to 0 first.
    std::string readUILanguageCode();

    // Bytes of device voice audio per chunk handed to the recogniser, from the selected dictation entry.
    std::uint64_t adpcmBatchSize();

    // Rebuilds the UI-language and search-engine choices (after a change of UI language or product).
    void shouldRefreshData();
    std::vector<std::string> getMy_UITitleLanguageArray() const;
    std::vector<std::string> getMy_SearchEngineArray() const;

    // --- translator codes ---
    // The UI texts of the translator's language names, in the order of microsoftLanguageArray().
    std::vector<std::string> getMy_ToLanguageArray() const;
    // The translator's code for a service code; empty for a language it has no code for.
    std::string convertTranslateCodeWithFromLanguageCode(const std::string& code) const;
    // The position of that code in microsoftLanguageArray(); the translation target's index without one.
    std::uint64_t convertTranslateIndexWithFromLanguageCode(const std::optional<std::string>& code) const;
    bool isSameLanguageFromLanguageCode(const std::string& fromCode, const std::string& toCode) const;

private:
    std::uint64_t readIndex(const char* key, std::uint64_t whenAbsent) const;
    void setIndex(std::uint64_t& held, std::uint64_t value, const char* key);
    const nlohmann::ordered_json& listOrFallBack(nlohmann::ordered_json& held, const char* key);
    void storeList(nlohmann::ordered_json& held, nlohmann::ordered_json list, const char* key);
    std::vector<std::string> namesOf(const nlohmann::ordered_json& list) const;
    // Hands the UI table to the platform's string tables, where the utility kit finds it.
    void publishUiLanguage() const;

    platform::UserDefaults& defaults_;
    std::int64_t asrLanguageType_ = 0;
    nlohmann::ordered_json audioLanguages_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json toLanguages_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json ocrSources_ = nlohmann::ordered_json::array();
    std::optional<std::vector<std::string>> uiTitleLanguageArray_;
    std::optional<std::vector<std::string>> searchEngineArray_;
    std::vector<std::string> microsoftLanguageArray_;

    std::uint64_t uiLanguageIndex_ = 0;
    std::uint64_t audioLanguageIndex_ = 0;
    std::uint64_t toLanguageIndex_ = 0;
    std::uint64_t searchEngineTag_ = 0;
    std::uint64_t fromWordInputTag_ = 0;
    std::uint64_t wordInputTag_ = 0;
    std::uint64_t screenshotsFromTag_ = 0;
    std::uint64_t screenshotsTag_ = 1;
    std::uint64_t copyCmdIndex_ = 0;
};
