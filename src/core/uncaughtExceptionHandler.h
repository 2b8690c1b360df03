// The crash report writer: one file per uncaught exception, "Documents/Crash/yyyy-MM-dd-HH-mm_ss_crash.txt",
// written whole so a half report never stands in the folder.
#pragma once

#include "core/SVException.h"

#include <string>
#include <string_view>

// The pieces of a report; the fatal-signal writer, which may not build texts, writes the same pieces.
inline constexpr std::string_view kCrashReportName = "crash报告\nname:";
inline constexpr std::string_view kCrashReportReason = "\nreason:\n";
inline constexpr std::string_view kCrashReportStack = "\ncallStackSymbols:\n";
inline constexpr std::string_view kCrashReportSuffix = "_crash.txt";

std::string crashReportText(const SVException& exception);
// Documents/Crash.
std::string crashReportFolder();

// Writes the report for the exception, named by the current local time. Failures are only logged.
void uncaughtExceptionHandler(const SVException& exception);
