#pragma once
// The on-screen keyboard of a phone, as a model: whether the device has one (phones do; a test or a
// desktop host can say otherwise), whether it is up and of which kind, and how it went away (its done
// key, a cancel, or the field losing focus). Input fields open and close it; the text typed on it
// arrives through TextInput like any other typing.
#include <optional>

namespace Engine {

class TouchScreenKeyboard {
public:
    enum class Type {
        DEFAULT,
        ASCII_CAPABLE,
        NUMBERS_AND_PUNCTUATION,
        URL,
        NUMBER_PAD,
        PHONE_PAD,
        NAME_PHONE_PAD,
        EMAIL_ADDRESS,
        SOCIAL,
        SEARCH,
        DECIMAL_PAD
    };
    enum class Status { VISIBLE, DONE, CANCELED, LOST_FOCUS };

    // True on Android and iOS unless set otherwise.
    static bool isSupported();
    static void SetSupported(std::optional<bool> supported);

    static bool visible();
    static Type type();
    static Status status();
    // How many times it was opened in this runtime (a field that takes the focus opens it once).
    static int openCount();

    static void Open(Type type);
    // Gone because the field let go of the focus.
    static void Close();

    // ---- the player's side (tests, the window host)
    static void PressDone();
    static void Cancel();

    static void Reset();
};

}  // namespace Engine
