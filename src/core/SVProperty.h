// Declares a plain in-memory property: a getter `name()`, a setter `Setter(value)` and the held value
// with its initial value. For the many records whose fields have no rule beyond "hold what is set".
#pragma once

#include <utility>

#define SV_PROPERTY(Type, name, Setter, initial)                                                             \
public:                                                                                                      \
    const Type& name() const {                                                                               \
        return name##_;                                                                                      \
    }                                                                                                        \
    void Setter(Type value) {                                                                                \
        name##_ = std::move(value);                                                                          \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type name##_ = initial;
