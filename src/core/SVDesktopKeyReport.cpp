#include "core/SVDesktopKeyReport.h"

#include "device/SVMouseCommandManager.h"

namespace {

constexpr std::uint8_t kLeftControl = 0x01, kLeftAlt = 0x04;

struct ChordRow {
    SVDesktopChord chord;
    SVDesktopKeyReport report;
};
constexpr ChordRow kChords[] = {
    {SVDesktopChord::Copy, {kLeftControl, 0x06}},          // Control+C
    {SVDesktopChord::Paste, {kLeftControl, 0x19}},         // Control+V
    {SVDesktopChord::SwitchApplication, {kLeftAlt, 0x2B}}, // Alt+Tab
    {SVDesktopChord::Forward, {kLeftAlt, 0x4F}},           // Alt+Right, the browser's forward
    {SVDesktopChord::Back, {kLeftAlt, 0x50}},              // Alt+Left, the browser's back
};

} // namespace

SVDesktopKeyReport SVDesktopKeyReport::of(SVDesktopChord chord) {
    for (const auto& row : kChords)
        if (row.chord == chord) return row.report;
    return {};
}

void SVDesktopKeyReport::send(SVDesktopChord chord) {
    const SVDesktopKeyReport report = of(chord);
    SVMouseCommandManager::sharedInstance().sendKeyCommandDataKeyCode1(report.modifier, report.usage);
}
