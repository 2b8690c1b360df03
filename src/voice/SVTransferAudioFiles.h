// Where a transcription job's files go: the audio name taken from a path or file address, the folder
// "TransferAudio" in Documents, the first free result file of a name, and the result file's content.
#pragma once

#include <string>

class SVTransferAudioFiles {
public:
    SVTransferAudioFiles() = delete;

    static constexpr const char* kFolder = "TransferAudio";
    static constexpr const char* kResultHeading = "识别结果";

    // The text after the last "/" up to its first "."; `fallback` when that is empty, so no hidden
    // ".txt" or ".wav" file is ever named.
    static std::string audioName(const std::string& pathText, const std::string& fallback);
    // Documents + "/TransferAudio"; made with its parents when `create` is set.
    static std::string folder(bool create = false);
    // name + ".txt" in the folder, or name + "_n.txt" with the least n from 1 whose file does not exist.
    static std::string freeResultPath(const std::string& name);
    // "识别结果", a line feed and the text, written atomically as UTF-8; false (logged) when it failed.
    static bool writeResult(const std::string& path, const std::string& text);
};
