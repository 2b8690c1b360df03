// The playback utility of voice input: sound files and bytes through the desktop's audio player, short
// named sounds, and streamed speech (an address, or a text read by the public speech services) on the one
// web speech path. The recogniser client stops the file player and the stream before it records.
#pragma once

#include "platform/audio/AudioPlayback.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class SVWebSpeechPlayer;

class AppAudioTool {
public:
    using PlayEndBlock = std::function<void(bool finished)>;
    // Where playMusic finds its name: a shipped resource, the temporary folder, or else the Documents folder.
    enum PathType : std::int64_t { kResource = 0, kTemporary = 1 };
    // Ids of the sounds made here start there, clear of the range the desktop keeps for its own sounds.
    static constexpr std::uint32_t kFirstSoundID = 4096;
    // Texts up to this many UTF-16 units go to the Chinese speech service in one request.
    static constexpr std::size_t kShortTextUnits = 100;

    AppAudioTool();
    virtual ~AppAudioTool();
    static AppAudioTool& sharedManager();

    // Stops the file player and pauses the stream.
    virtual void stop();
    // Pauses the stream; a non-empty address then plays as the stream's only item.
    void playAudioWithURL(const std::string& url);
    // Reads a text aloud through the public speech services; nothing plays, after a log line, while their
    // addresses are not configured.
    void playAudioWithText(const std::string& text, const std::string& languageCode);

    // Plays a WAV file `num` times in all (forever for 0 or less); false when it cannot be played. A new
    // file replaces the one playing.
    bool playMusic(const std::string& name, std::int64_t pathType, std::int32_t num);
    bool playMusic(const std::string& name, std::int64_t pathType, std::int32_t num, PlayEndBlock block);
    // The same for the bytes of a WAV file.
    bool playMusicData(const std::vector<std::uint8_t>& data, std::int32_t num);
    void stopMusic();
    // The end of the file player's last play; successfully, `playEndBlock` hears of it.
    void audioPlayerDidFinishPlaying(bool successfully);

    // A shipped sound by name, given an id at its first play and kept until it is disposed of.
    void playSound(const std::string& name);
    void playSound(const std::string& name, PlayEndBlock block);
    void playSystemSoundID(std::uint32_t soundID);
    void stopSystemSoundID(std::uint32_t soundID);
    void stopSound(const std::string& name);
    void disposeSound(const std::string& name);

    // Hears of every successful end: of the file player's plays, of a sound, of the whole stream.
    const PlayEndBlock& playEndBlock() const { return playEndBlock_; }
    void setPlayEndBlock(PlayEndBlock block) { playEndBlock_ = std::move(block); }
    bool isPlayingMusic() const { return player_ != nullptr; }
    bool isPlayingSound(std::uint32_t soundID) const;
    const std::map<std::string, std::uint32_t>& soundIDs() const { return soundIDs_; }
    // The stream's player; null until something streamed.
    SVWebSpeechPlayer* avPlayer() const { return avPlayer_.get(); }

private:
    struct Sound {
        std::string path;
        std::unique_ptr<platform::AudioPlayback> playback;
    };

    bool playFile(const std::string& path, std::int32_t num);
    void startPlay(const std::string& path, bool loops);
    void fileEnded(bool successfully);
    void playStream(std::vector<std::string> urls);
    void ended();

    std::unique_ptr<platform::AudioPlayback> player_;
    std::string playerPath_;
    // Plays still to come after the one under way.
    std::int32_t playsLeft_ = 0;
    // Moves on with every new file, so a late end of the one before is not taken for its own.
    std::uint64_t playerGeneration_ = 0;
    std::unique_ptr<SVWebSpeechPlayer> avPlayer_;
    PlayEndBlock playEndBlock_;
    std::map<std::string, std::uint32_t> soundIDs_;
    std::map<std::uint32_t, Sound> sounds_;
    std::uint32_t nextSoundID_ = kFirstSoundID;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
