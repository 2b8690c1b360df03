#include "core/SVToolManager.h"
#include "core/SVVoiceStreamFormat.h"
#include "platform/audio/WavFile.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>

namespace {

constexpr unsigned kRecordingMode = 0644;

} // namespace

std::string SVToolManager::getFilePath(std::string_view relative) {
    return getFilePath(relative, SVSearchPathDirectory::Document);
}

std::string SVToolManager::getFilePath(std::string_view relative, SVSearchPathDirectory directory) {
    const platform::Paths& paths = platform::Context::current().paths();
    return platform::Paths::appending(
        directory == SVSearchPathDirectory::Document ? paths.documents() : paths.caches(), relative);
}

std::unique_ptr<platform::FileHandle> SVToolManager::createFileHandleWithPath(const std::string& path,
                                                                              bool isAppend) {
    if (path.empty()) return nullptr;
    std::error_code ignored;
    if (!isAppend) std::filesystem::remove(path, ignored);
    return platform::FileHandle::openForAppending(path, kRecordingMode);
}

bool SVToolManager::deleteFileWithPath(const std::string& path) {
    std::error_code error;
    // A link is removed itself, never what it points to.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return false;
    std::filesystem::remove_all(path, error);
    return !error;
}

std::uint32_t SVToolManager::wavSampleRate() {
    // A stream no rule gives a rate is the receivers' 16 kHz.
    return SVVoiceStreamFormat::device().rate.value_or(16000);
}

void SVToolManager::pcmConvertToWav(const std::string& pcmPath, const std::string& wavPath) {
    bool readable = false;
    const std::string samples = platform::readWholeFile(pcmPath, readable);
    if (!readable)
        platform::Log::write("pcmConvertToWav: no recording at " + pcmPath + "; the WAV file is empty");
    // The RIFF sizes are 32-bit; a longer recording cannot be described and is not written at all.
    if (samples.size() > std::numeric_limits<std::uint32_t>::max() - 36) {
        platform::Log::write("pcmConvertToWav: recording of " + std::to_string(samples.size()) +
                             " bytes is too long for a WAV file");
        return;
    }
    const std::string bytes =
        platform::WavFile::pcm16Header(static_cast<std::uint32_t>(samples.size()), wavSampleRate(), 1) +
        samples;
    // Written whole or not at all, so a reader never picks up a header without its samples.
    if (std::string error = platform::writeFileAtomically(wavPath, bytes); !error.empty())
        platform::Log::write("Error opening out file " + error);
}

std::int64_t SVToolManager::numIntWithData(std::span<const std::uint8_t> data) const {
    if (data.size() > 4) {
        platform::Log::write("numIntWithData: " + std::to_string(data.size()) +
                             " bytes are more than an integer");
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < data.size(); ++i)
        value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    return data.size() == 4 ? static_cast<std::int32_t>(value) : static_cast<std::int64_t>(value);
}

std::vector<std::uint8_t> SVToolManager::intToData(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

void SVToolManager::authorMicphone(std::function<void(bool granted, std::int64_t status)> callback) {
    constexpr std::int64_t authorised = 3;
    platform::Context::current().runLoop().post([callback = std::move(callback)] {
        if (callback) callback(true, authorised);
    });
}
