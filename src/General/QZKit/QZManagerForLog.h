// The kit's log set-up over spdlog: a console logger with the kit's console line, and for a named log a
// rotating file logger in "<Caches>/<bundle identifier>/QZLogs/<name>" (200 files, 20 MiB in all).
// The app itself logs through the app log; nothing asks for a named log yet.
#pragma once

#include <memory>
#include <optional>
#include <spdlog/logger.h>
#include <string>

class QZManagerForLog {
public:
    QZManagerForLog() = delete;

    static constexpr std::size_t kMaxFiles = 200;
    static constexpr std::size_t kDiskQuota = 20 * 1024 * 1024;

    // Gives spdlog's default (console) logger the kit's console line; once per process, at start-up.
    static void load();

    static std::string rootLogDirectory();
    static std::string defaultLogDirectory() { return *logDirectoryWithName("Default"); }
    // None for an empty name.
    static std::optional<std::string> logDirectoryWithName(const std::string& name);

    // A logger with the console and the rotating file sink for the name; none for an empty name, the
    // shared default log for "Default". The first request announces the log and its folder.
    static std::shared_ptr<spdlog::logger> logWithName(const std::string& name);
    static std::shared_ptr<spdlog::logger> sharedDefaultLog();
};
