// Pictures a Qt test saves for a person to look at, in the test program's output folder.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

inline bool saveToTestOutput(const QImage& shot, const std::string& file) {
    const std::filesystem::path folder = SORVANE_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(folder);
    return shot.save(QString::fromStdString((folder / file).string()));
}
