// The voice-key controller's command part: matching a spoken text against the stored commands, running
// the match, and the web search when nothing matches.
#include "General/QZKit/NSString+QZ.h"
#include "General/QZKit/QZUTF16.h"
#include "core/SVLanguageManager.h"
#include "core/net/SVURLEncoding.h"
#include "platform/foundation/Context.h"
#include "shell/SVPopupWindowTool.h"
#include "voice/SVAudioMonitorService.h"
#include "voice/SVCmdService.h"
#include "voice/SVCommandViewModel.h"

#include <algorithm>
#include <array>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

namespace {

// The deployment settings holding each search engine's address up to its query value, by engine index.
constexpr std::array<const char*, 3> kSearchEngineKeys = {"baiduSearchPrefix", "googleSearchPrefix",
                                                          "yahooJapanSearchPrefix"};

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return icu::UnicodeString::fromUTF8(a).caseCompare(icu::UnicodeString::fromUTF8(b),
                                                       U_FOLD_CASE_DEFAULT) == 0;
}

// A user command's own word, or a common command's.
std::string commandWord(const SVVoiceCommandItem& item) {
    const std::string own = item.customCmd().value_or("");
    return own.empty() ? item.cmdWord().value_or("") : own;
}

} // namespace

void SVAudioMonitorService::requestMatchingCmd(const std::string& text) {
    auto& store = SVCommandViewModel::sharedInstance();
    auto command = searchCmdFromCommandArr(store.customizeCmdListArray(), text);
    if (!command) command = searchCmdFromCommandArr(store.commonCmdListArray(), text);
    if (command)
        openFilePathCmd(*command);
    else
        openBrowserWithCmdString(text);
}

std::shared_ptr<SVVoiceCommandItem>
SVAudioMonitorService::searchCmdFromCommandArr(const SVVoiceCommandList& commands, const std::string& text) {
    const std::string cleaned = NSStringQZ::deleteCharacters(text).value_or("");
    if (cleaned.empty()) return nullptr;
    const auto matches = [&](const std::shared_ptr<SVVoiceCommandItem>& item) {
        if (!item) return false;
        const std::string word = commandWord(*item);
        return !word.empty() && (equalIgnoringCase(word, cleaned) || cleaned.find(word) != std::string::npos);
    };
    const auto found = std::find_if(commands.begin(), commands.end(), matches);
    return found == commands.end() ? nullptr : *found;
}

void SVAudioMonitorService::openFilePathCmd(const SVVoiceCommandItem& command) {
    auto& executor = SVCmdService::sharedInstance();
    const std::string kind = command.cmdType().value_or("");
    if (executor.openFileWithCmdPath(command.customName(), kind)) {
        SVPopupWindowTool::sharedInstance().dismissSpeechView();
        return;
    }
    if (executor.openFileWithCmdPath(command.cmdExecute(), kind)) return;
    openBrowserWithCmdString(commandWord(command));
}

void SVAudioMonitorService::openBrowserWithCmdString(const std::string& text) {
    const std::uint64_t tag = SVLanguageManager::sharedInstance().searchEngineTag();
    const char* key = kSearchEngineKeys[tag < kSearchEngineKeys.size() ? tag : 0];
    // Encoded as one query value, a spoken "&", "#" or "%" stays part of the search.
    const std::string address =
        platform::Context::current().config().value(key) + SVURLEncoding::queryValue(text);
    SVCmdService::sharedInstance().openFileWithCmdPath(address, "");
}

std::int64_t SVAudioMonitorService::searchSameLengthFromStr(const std::string& a, const std::string& b) {
    const std::u16string units = QZUTF16::toUnits(b);
    const std::u16string searched = QZUTF16::toUnits(a);
    return std::count_if(searched.begin(), searched.end(),
                         [&](char16_t unit) { return units.find(unit) != std::u16string::npos; });
}
