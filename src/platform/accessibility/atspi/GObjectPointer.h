// Owning pointers to the GLib objects and strings the AT-SPI library hands out, released with its own calls.
#pragma once

#include <glib-object.h>
#include <memory>

namespace platform {

struct GObjectUnref {
    void operator()(gpointer object) const {
        if (object) g_object_unref(object);
    }
};
template <class T> using GObjectPointer = std::unique_ptr<T, GObjectUnref>;

struct GFreeString {
    void operator()(gchar* text) const { g_free(text); }
};
using GOwnedText = std::unique_ptr<gchar, GFreeString>;

} // namespace platform
