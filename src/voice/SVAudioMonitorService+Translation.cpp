// Voice translation while the key runs in translation mode: the running text is split into phrases, each
// translated in turn and shown under the recognised text; after the key-up the whole final text is
// translated once more and pasted. Also the one-shot translation other subsystems ask for.
#include "core/SVLanguageManager.h"
#include "core/net/SVHttpRequestManager.h"
#include "core/net/SVTranslateScene.h"
#include "platform/foundation/Log.h"
#include "shell/SVPopupWindowTool.h"
#include "voice/SVAudioMonitorService.h"

#include <algorithm>

namespace {

constexpr std::int64_t kTranslateDown = 37;
constexpr std::int64_t kTranslateUp = 38;
constexpr std::int64_t kFinalStatus = 2;

// Phrase ends, marked in this order; "^" marks where a phrase ends.
constexpr const char* kPhraseEnds[] = {".", "?", "!", "。", "？", "！"};
constexpr char kPhraseMark = '^';

using Reply = std::function<void(bool success, const nlohmann::ordered_json& result)>;

std::string serverLanguage(std::string code) {
    return code.starts_with("ZH") ? "ZH_CN" : code;
}

// A member of the reply as text: a string as it is, a number written out, anything else empty.
std::string textMember(const nlohmann::ordered_json& result, const char* name) {
    if (!result.is_object() || !result.contains(name)) return {};
    const auto& value = result[name];
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return {};
}

void translate(const std::string& text, const std::string& from, const std::string& to, Reply reply) {
    auto scene = std::make_shared<SVTranslateScene>();
    scene->setFromLanguage(serverLanguage(from));
    scene->setToLanguage(to);
    scene->setText(text);
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(
        std::move(scene), [reply = std::move(reply)](bool success, const SVHttpResult& result) {
            const auto* json = std::get_if<nlohmann::ordered_json>(&result);
            if (success && !json) success = false;
            if (success && !json->is_object())
                platform::Log::write("translation reply without a result object");
            reply(success, json ? *json : nlohmann::ordered_json());
        });
}

std::vector<std::string> phrasesOf(std::string text) {
    for (const std::string end : kPhraseEnds)
        for (auto at = text.find(end); at != std::string::npos; at = text.find(end, at + end.size() + 1))
            text.insert(at + end.size(), 1, kPhraseMark);
    std::vector<std::string> phrases;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        auto stop = std::min(text.find(kPhraseMark, start), text.size());
        if (stop > start) phrases.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return phrases;
}

} // namespace

void SVAudioMonitorService::speechManagerRecognitionStatusChangeRecognizingAsr(
    const std::string& text, const std::string& /*newResult*/, std::int64_t status) {
    if (pressType_ != kTranslateDown && pressType_ != kTranslateUp) return;
    recognitionStatus_ = status;
    lastResultText_ = text;
    if (status == kFinalStatus)
        requestTranslateText(text, true);
    else
        clausesTranslation(text, false);
}

void SVAudioMonitorService::clausesTranslation(const std::string& text, bool isLast) {
    phraseArray_ = phrasesOf(text);
    if (currentTranslateIndex_ < static_cast<std::int64_t>(phraseArray_.size()))
        requestTranslateText(phraseArray_[static_cast<std::size_t>(currentTranslateIndex_)], isLast);
}

void SVAudioMonitorService::requestTranslateText(const std::string& text, bool isLast) {
    if (text.empty()) return;
    const bool isWhole = !hadStart_ && isLast;
    if (isWhole) {
        phraseArray_.clear();
        currentTranslateIndex_ = 0;
        yiResultText_.clear();
        return sendTranslation(lastResultText_, true, isLast);
    }
    sendTranslation(text, false, isLast);
}

void SVAudioMonitorService::sendTranslation(const std::string& text, bool isWhole, bool isLast) {
    auto& languages = SVLanguageManager::sharedInstance();
    std::weak_ptr<SVAudioMonitorService> weak = weak_from_this();
    translate(text, languages.readAudioLanguageCode(), languages.readToLanguageCode(),
              [weak, text, isWhole, isLast](bool success, const nlohmann::ordered_json& result) {
                  auto self = weak.lock();
                  // A reply for another text than the one asked belongs to an input that has moved on.
                  if (!self || textMember(result, "text") != text) return;
                  const std::string shown = self->yiResultText_ + textMember(result, "transText");
                  auto& popup = SVPopupWindowTool::sharedInstance();
                  if (isWhole) {
                      if (!success) return;
                      popup.showYiText(shown);
                      return self->copyAndPasteResult(shown);
                  }
                  auto& phrases = self->phraseArray_;
                  if (phrases.empty()) return;
                  if (success) popup.showYiText(shown);
                  auto& index = self->currentTranslateIndex_;
                  if (index == static_cast<std::int64_t>(phrases.size()) - 1) return;
                  self->yiResultText_ = success ? shown : std::string();
                  ++index;
                  if (index < static_cast<std::int64_t>(phrases.size()))
                      self->requestTranslateText(phrases[static_cast<std::size_t>(index)], isLast);
              });
}

void SVAudioMonitorService::requestTranslateText(const std::string& text, const std::string& fromLanguageCode,
                                                 const std::string& toLanguageCode,
                                                 TranslateCallback callback) {
    if (text.empty()) return callback(false, {});
    std::string cleaned = text;
    std::erase_if(cleaned, [](char c) { return c == '\r' || c == '\n'; });
    translate(cleaned, fromLanguageCode, toLanguageCode,
              [callback = std::move(callback)](bool success, const nlohmann::ordered_json& result) {
                  callback(success, textMember(result, "transText"));
              });
}
