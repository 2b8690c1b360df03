#include "voice/AppAudioTool.h"

#include "General/QZKit/NSString+QZ.h"
#include "General/QZKit/QZUTF16.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "translate/SVTranslateView.h"
#include "translate/SVWebSpeechPlayer.h"

namespace {

// The bytes playMusicData plays are handed to the player as this file of the temporary folder.
constexpr const char* kDataFileName = "AppAudioTool.wav";
constexpr const char* kChineseSpeechKey = "SVBaiduSpeechServiceURL";

platform::AudioPlayer* audioPlayer() {
    auto& context = platform::Context::current();
    if (context.hasService<platform::AudioPlayer>()) return &context.service<platform::AudioPlayer>();
    platform::Log::write("AppAudioTool: this desktop has no sound output; nothing plays");
    return nullptr;
}

// The Chinese service's address for a whole short text; empty while none is configured.
std::string chineseSpeechURL(const std::string& text) {
    const std::string host = platform::Context::current().config().value(kChineseSpeechKey);
    if (host.empty()) return {};
    return host + "?lan=zh&ie=UTF-8&spd=8&text=" + NSStringQZ::urlEncodeStr(text);
}

} // namespace

AppAudioTool::AppAudioTool() = default;

AppAudioTool::~AppAudioTool() {
    *alive_ = false;
}

AppAudioTool& AppAudioTool::sharedManager() {
    return platform::Context::current().shared<AppAudioTool>();
}

void AppAudioTool::stop() {
    player_.reset();
    if (avPlayer_) avPlayer_->pause();
}

void AppAudioTool::playAudioWithURL(const std::string& url) {
    if (avPlayer_) avPlayer_->pause();
    if (!url.empty()) playStream({url});
}

void AppAudioTool::playAudioWithText(const std::string& text, const std::string& languageCode) {
    std::vector<std::string> urls;
    if (QZUTF16::length(text) <= kShortTextUnits) {
        urls.push_back(chineseSpeechURL(text));
    } else {
        for (const std::string& chunk : SVTranslateView::speechChunks(text))
            urls.push_back(SVTranslateView::speechURL(chunk, languageCode));
    }
    for (const std::string& url : urls)
        if (url.empty()) {
            platform::Log::write(
                "AppAudioTool: no speech service address is configured; the text is not read");
            return;
        }
    if (avPlayer_) avPlayer_->pause();
    playStream(std::move(urls));
}

void AppAudioTool::playStream(std::vector<std::string> urls) {
    if (!avPlayer_) {
        avPlayer_ = std::make_unique<SVWebSpeechPlayer>();
        avPlayer_->setOnEnd([this] { ended(); });
    }
    avPlayer_->playQueue(std::move(urls));
}

bool AppAudioTool::playMusic(const std::string& name, std::int64_t pathType, std::int32_t num) {
    auto& context = platform::Context::current();
    std::string path;
    if (pathType == kResource)
        path = context.paths().resource(name);
    else if (pathType == kTemporary)
        path = context.paths().temporary() + "/" + name;
    else
        path = context.paths().documents() + "/" + name;
    return playFile(path, num);
}

bool AppAudioTool::playMusic(const std::string& name, std::int64_t pathType, std::int32_t num,
                             PlayEndBlock block) {
    playEndBlock_ = std::move(block);
    return playMusic(name, pathType, num);
}

bool AppAudioTool::playMusicData(const std::vector<std::uint8_t>& data, std::int32_t num) {
    const std::string path = platform::Context::current().paths().temporary() + "/" + kDataFileName;
    const std::string bytes(data.begin(), data.end());
    if (std::string error = platform::writeFileAtomically(path, bytes); !error.empty()) {
        platform::Log::write("AppAudioTool: the sound bytes cannot be kept for playing: " + error);
        return false;
    }
    return playFile(path, num);
}

bool AppAudioTool::playFile(const std::string& path, std::int32_t num) {
    player_.reset();
    playsLeft_ = num - 1;
    startPlay(path, num <= 0);
    return player_ != nullptr;
}

void AppAudioTool::startPlay(const std::string& path, bool loops) {
    platform::AudioPlayer* output = audioPlayer();
    if (!output) return;
    playerPath_ = path;
    player_ = output->play(path, loops, [this, alive = alive_, generation = ++playerGeneration_](bool ok) {
        if (*alive && generation == playerGeneration_) fileEnded(ok);
    });
}

// Each end counts one play; the last one, or one that failed, lets the player go.
void AppAudioTool::fileEnded(bool successfully) {
    if (successfully && playsLeft_ > 0) {
        --playsLeft_;
        startPlay(playerPath_, false);
        if (player_) return;
        successfully = false;
    }
    player_.reset();
    audioPlayerDidFinishPlaying(successfully);
}

void AppAudioTool::stopMusic() {
    player_.reset();
}

void AppAudioTool::audioPlayerDidFinishPlaying(bool successfully) {
    if (successfully) ended();
}

void AppAudioTool::ended() {
    if (PlayEndBlock block = playEndBlock_) block(true);
}

void AppAudioTool::playSound(const std::string& name) {
    auto found = soundIDs_.find(name);
    if (found == soundIDs_.end()) {
        const std::string path = platform::Context::current().paths().resource(name);
        bool readable = false;
        platform::readWholeFile(path, readable);
        if (!readable) {
            platform::Log::write("AppAudioTool: no sound named " + name);
            return;
        }
        found = soundIDs_.emplace(name, nextSoundID_).first;
        sounds_[nextSoundID_++].path = path;
    }
    playSystemSoundID(found->second);
}

void AppAudioTool::playSound(const std::string& name, PlayEndBlock block) {
    playEndBlock_ = std::move(block);
    playSound(name);
}

void AppAudioTool::playSystemSoundID(std::uint32_t soundID) {
    const auto found = sounds_.find(soundID);
    if (found == sounds_.end()) {
        platform::Log::write("AppAudioTool: no sound has the id " + std::to_string(soundID));
        return;
    }
    platform::AudioPlayer* output = audioPlayer();
    if (!output) return;
    // The new play's handle replaces the old one, whose end is then never told.
    found->second.playback.reset();
    found->second.playback =
        output->play(found->second.path, false, [this, alive = alive_, soundID](bool ok) {
            if (!*alive) return;
            if (auto sound = sounds_.find(soundID); sound != sounds_.end()) sound->second.playback.reset();
            if (ok) ended();
        });
}

void AppAudioTool::stopSystemSoundID(std::uint32_t soundID) {
    if (auto found = sounds_.find(soundID); found != sounds_.end()) found->second.playback.reset();
}

void AppAudioTool::stopSound(const std::string& name) {
    if (auto found = soundIDs_.find(name); found != soundIDs_.end()) stopSystemSoundID(found->second);
}

void AppAudioTool::disposeSound(const std::string& name) {
    const auto found = soundIDs_.find(name);
    if (found == soundIDs_.end()) return;
    sounds_.erase(found->second);
    soundIDs_.erase(found);
}

bool AppAudioTool::isPlayingSound(std::uint32_t soundID) const {
    const auto found = sounds_.find(soundID);
    return found != sounds_.end() && found->second.playback != nullptr;
}
