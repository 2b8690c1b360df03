// The app's grab-bag of utilities, one instance for the process: paths, files and sound, the app log,
// opening addresses and stored files, the computer's description and country, the error alert, typing
// through the pasteboard and synthetic keys, recorded shortcuts, text checks and sizes.
#pragma once

#include "platform/audio/AudioPlayback.h"
#include "platform/foundation/FileHandle.h"
#include "platform/ui/Font.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The standard folders of the user that paths are built in.
enum class SVSearchPathDirectory { Document, Caches };

class SVToolManager {
public:
    virtual ~SVToolManager() = default;
    static SVToolManager& sharedInstance();

    // --- paths and files ---
    // The folder followed by the relative path ("/Log" and "Log" give the same); an empty text when the
    // folder is unknown.
    static std::string getFilePath(std::string_view relative);
    static std::string getFilePath(std::string_view relative, SVSearchPathDirectory directory);
    // A handle appending to the file (created with mode 0644); without `isAppend` an existing file is
    // removed first. None without a path or when the file cannot be opened.
    static std::unique_ptr<platform::FileHandle> createFileHandleWithPath(const std::string& path,
                                                                          bool isAppend);
    // Removes the file or folder (with its contents); false when nothing was there or it stayed.
    static bool deleteFileWithPath(const std::string& path);

    // --- audio files ---
    // Writes the 16-bit mono PCM recording as a WAV file at the rate the connected device records at.
    static void pcmConvertToWav(const std::string& pcmPath, const std::string& wavPath);
    static std::uint32_t wavSampleRate();
    // Up to four little-endian bytes as an integer (four give the signed 32-bit value); 0 for none.
    std::int64_t numIntWithData(std::span<const std::uint8_t> data) const;
    // The integer's four bytes, least significant first.
    static std::vector<std::uint8_t> intToData(std::int32_t value);
    // Plays the audio file over and over, in place of the one played before. The text is a file URL
    // ("file:///home/me/a%20b.wav") or a plain path; another kind of address, or a file that cannot be
    // played, plays nothing and leaves no player.
    void playLocalAudioWithPath(const std::string& text);
    // What plays the last file asked for; none until then, or when it could not be played.
    platform::AudioPlayback* audioPlayer() const { return audioPlayer_.get(); }
    // The desktop asks no permission for the microphone, so the answer is always (granted, 3), on the
    // main loop.
    void authorMicphone(std::function<void(bool granted, std::int64_t status)> callback);
    bool isAuthMicphone() const { return true; }

    // --- app log ---
    // Appends one entry to today's log file in Documents/Log; safe on any thread.
    static void writeLog(const std::string& message);

    // --- addresses, stored files and the computer ---
    // Opens the address in the browser, adding "http://" when it has no scheme and the identification
    // that some device models and the partner pages need.
    virtual void openBrowserWithCmdString(const std::string& text);
    // Opens the file or folder the user bound under this path. What the command editor stores, in place
    // of a bookmark: under the user-defaults key `path` (the file's path text as the editor shows it), the
    // file's absolute path as plain UTF-8 text ("/home/me/report.pdf"; no "file://" address, nothing
    // percent-encoded). No value, an empty one or one that is not absolute opens nothing and is logged.
    virtual void openFileWithPath(const std::string& path);
    // The primary Ethernet port and its hardware address, "enp3s0_0a1b2c3d4e5f"; empty without one.
    static std::string macAdress();
    static std::string systemVersion();
    // The fields of the system's version file; none when it cannot be read.
    std::optional<nlohmann::ordered_json> getDeviceInfo() const;
    // What the country lookup waits for an answer at most.
    static constexpr double kCountryLookupTimeout = 10;
    // Asks the IP-lookup service which country the address is in and hands its code ("CN") to the
    // callback on the main loop; an empty text when no answer comes within the time-out, or the answer
    // is not JSON or reports a failure. Returns at once, so no caller waits on the network.
    virtual void getCountryWithIP(const std::string& ip,
                                  std::function<void(const std::string& country)> callback);
    // An alert with the message and the detail and one button, as a sheet on the main window.
    virtual void showErrorMsg(const std::string& message, const std::string& domain);

    // --- keys and pasteboard ---
    // Puts the text on the general pasteboard and types Command+V (press and release), so the focused
    // application pastes it. Nothing is typed when the text could not be put there.
    virtual void copyAndPaste(const std::string& text);
    // Types a shortcut recorded as JSON: {"keyCode": 35, "modifierFlagsString": "⌃⌘", ...}. A text that is
    // not such an object is logged and types nothing.
    virtual void handleShortcut(const std::string& shortcutJSON);
    // Copies the focused application's selection and, 100 ms later, hands it to the callback; when no
    // visible text came back, the pasteboard gets its earlier text again and the callback is not called.
    static void getText(std::function<void(const std::string&)> callback);
    // The HID keyboard usage of a one-character key name ("a" or "A" gives 4, ":" 51); 0 for other texts.
    static std::int64_t keyCodeForString(const std::string& text);
    // Each UTF-16 unit of the text as a decimal number and one blank: "1A" gives "49 65 ".
    static std::string convertASCII(const std::string& text);

    // --- text ---
    // Whether anything is left once blanks and line breaks are taken away.
    static bool isHaveText(const std::string& text);
    // The height the text needs in the font when wrapped at `width`, and the width it needs with lines
    // of unlimited length, each with 2 points to spare, so the last pixel of a glyph is never clipped.
    static double textHeight(const std::string& text, double width, const ui::Font& font);
    static double textWidth(const std::string& text, double height, const ui::Font& font);

private:
    std::unique_ptr<platform::AudioPlayback> audioPlayer_;
};
