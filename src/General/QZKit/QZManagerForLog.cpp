#include "General/QZKit/QZManagerForLog.h"

#include "General/QZKit/QZConsoleLogFormatter.h"
#include "General/QZKit/QZFileLogFormatter.h"
#include "platform/foundation/Context.h"

#include <mutex>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace {

std::string configured(const std::string& key) {
    return platform::Context::current().config().value(key);
}

std::shared_ptr<spdlog::logger> configure(const std::string& name) {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_formatter(std::make_unique<QZConsoleLogFormatter>());
    // Each file gets its share of the quota, so all of them together stay within it.
    auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
        *QZManagerForLog::logDirectoryWithName(name) + "/" + name + ".log",
        QZManagerForLog::kDiskQuota / QZManagerForLog::kMaxFiles, QZManagerForLog::kMaxFiles - 1);
    file->set_formatter(std::make_unique<QZFileLogFormatter>());
    auto logger = std::make_shared<spdlog::logger>("QZLog." + name, spdlog::sinks_init_list{console, file});
    logger->set_level(spdlog::level::info);
    const std::string product = configured("bundleIdentifier") + "(" + configured("shortVersion") + ")[" +
                                configured("buildVersion") + "]";
    const std::string which = name == "Default" ? "Defalut" : name;
    logger->info("\n=========>\n🚀 {} 启动 QZLog({})...\n\n日志文件夹:\n{}\n<=========", product, which,
                 *QZManagerForLog::logDirectoryWithName(name));
    return logger;
}

} // namespace

void QZManagerForLog::load() {
    static std::once_flag once;
    std::call_once(
        once, [] { spdlog::default_logger()->set_formatter(std::make_unique<QZConsoleLogFormatter>()); });
}

std::string QZManagerForLog::rootLogDirectory() {
    return platform::Paths::appending(platform::Context::current().paths().caches(),
                                      configured("bundleIdentifier") + "/QZLogs");
}

std::optional<std::string> QZManagerForLog::logDirectoryWithName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return rootLogDirectory() + "/" + name;
}

std::shared_ptr<spdlog::logger> QZManagerForLog::sharedDefaultLog() {
    static std::mutex mutex;
    static std::shared_ptr<spdlog::logger> shared;
    std::lock_guard lock(mutex);
    if (!shared) shared = configure("Default");
    return shared;
}

std::shared_ptr<spdlog::logger> QZManagerForLog::logWithName(const std::string& name) {
    if (name.empty()) return nullptr;
    if (name == "Default") return sharedDefaultLog();
    return configure(name);
}
