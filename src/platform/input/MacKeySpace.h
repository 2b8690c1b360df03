// The macOS virtual key space that stored shortcuts, server data and every caller of the input ports use:
// key codes name physical key positions of an ANSI keyboard, flags are the event modifier masks.
#pragma once

#include <cstdint>

namespace platform::mackey {

constexpr std::uint16_t A = 0, S = 1, D = 2, F = 3, H = 4, G = 5, Z = 6, X = 7, C = 8, V = 9, B = 11, Q = 12,
                        W = 13, E = 14, R = 15, Y = 16, T = 17, One = 18, Two = 19, Three = 20, Four = 21,
                        Six = 22, Five = 23, Equal = 24, Nine = 25, Seven = 26, Minus = 27, Eight = 28,
                        Zero = 29, RightBracket = 30, O = 31, U = 32, LeftBracket = 33, I = 34, P = 35,
                        Return = 36, L = 37, J = 38, Quote = 39, K = 40, Semicolon = 41, Backslash = 42,
                        Comma = 43, Slash = 44, N = 45, M = 46, Period = 47, Tab = 48, Space = 49, Grave = 50,
                        Delete = 51, Escape = 53, KeypadEnter = 76, F5 = 96, F6 = 97, F7 = 98, F3 = 99,
                        F8 = 100, F9 = 101, F11 = 103, F10 = 109, F12 = 111, Home = 115, PageUp = 116,
                        ForwardDelete = 117, F4 = 118, End = 119, F2 = 120, PageDown = 121, F1 = 122,
                        LeftArrow = 123, RightArrow = 124, DownArrow = 125, UpArrow = 126;

} // namespace platform::mackey

namespace platform::macflag {

constexpr std::uint64_t Shift = 0x20000, Control = 0x40000, Option = 0x80000, Command = 0x100000;
// Carried by events that hold no modifier at all.
constexpr std::uint64_t NonCoalesced = 0x100;
constexpr std::uint64_t Modifiers = Shift | Control | Option | Command;
// Which key holds a modifier: device-dependent bits beside the modifier's own flag.
constexpr std::uint64_t LeftControlKey = 0x1, LeftShiftKey = 0x2, RightShiftKey = 0x4, LeftCommandKey = 0x8,
                        RightCommandKey = 0x10, LeftOptionKey = 0x20, RightOptionKey = 0x40,
                        RightControlKey = 0x2000;
constexpr std::uint64_t SideKeys = LeftControlKey | LeftShiftKey | RightShiftKey | LeftCommandKey |
                                   RightCommandKey | LeftOptionKey | RightOptionKey | RightControlKey;

} // namespace platform::macflag
