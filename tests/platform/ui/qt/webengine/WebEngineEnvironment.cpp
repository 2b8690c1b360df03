// Set before the suite's QApplication and the engine start: CI runs as root, where Chromium's sandbox
// cannot start, and Xvfb has no GPU: no GL at all (Mesa's drivers, loaded and unloaded again, leave
// leaks LeakSanitizer cannot name) and the software scene graph. The engine keeps allocations for the
// process's life, which LeakSanitizer would report at exit.
#include <cstdlib>

namespace {

const bool kEnvironment = [] {
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-dev-shm-usage", 1);
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    // Without a session bus libdbus would try to launch one on the display (Qt's accessibility bridge asks
    // for it when the engine's widget shows), and can hang there; the tests need none.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    return true;
}();

} // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore\n"
           "leak:libQt6Core\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Widgets\n"
           "leak:libfontconfig\n"
           "leak:libglib-2.0\n";
}

// Chromium's own sized deletes trip this check inside the engine's library when a page goes.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
