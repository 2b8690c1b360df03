#include "General/QZKit/NSString+QZ.h"
#include "core/SVToolManager.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

#include <algorithm>
#include <cctype>

namespace {

bool hasScheme(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    return std::all_of(text.begin(), text.begin() + colon,
                       [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '.' || c == '-'; });
}

// "file:" URLs name a local file, percent-encoded; a text without a scheme is taken as a path as it
// stands, so a caller handing over a plain path is heard too. Other addresses name nothing we can play.
std::optional<std::string> localPath(const std::string& text) {
    for (const std::string prefix : {"file://localhost/", "file:///"})
        if (text.size() > prefix.size() && text.starts_with(prefix))
            return NSStringQZ::URLDecodedStringWithEncodedStr(
                std::string_view(text).substr(prefix.size() - 1));
    if (text.empty() || hasScheme(text)) return std::nullopt;
    return text;
}

} // namespace

void SVToolManager::playLocalAudioWithPath(const std::string& text) {
    // The file played before stops first, so two never sound together.
    audioPlayer_.reset();
    const auto path = localPath(text);
    if (!path) {
        platform::Log::write("playLocalAudioWithPath: \"" + text + "\" names no local file");
        return;
    }
    audioPlayer_ = platform::Context::current().service<platform::AudioPlayer>().play(*path, true, nullptr);
}
