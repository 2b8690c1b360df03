// Linked into the test binaries that run the Qt backend: Qt's D-Bus module keeps a few objects of its
// session-bus connection (the tray and the platform theme ask for it) until after LeakSanitizer looks at
// exit, depending on how far the connection got. They are Qt's own, not ours, so only they are let pass.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6DBus\n";
}
