#pragma once
// Random (version 4) GUIDs from the operating system's random source, never from the game's generator, so
// seeding the game for a repeatable run cannot make two installs or two sessions share an id.
#include <string>
#include <string_view>

namespace Engine {

class Guid {
public:
    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hex, y one of 8, 9, a, b.
    static std::string NewGuid();
    // True for text of exactly that form (any version digit), lower-case.
    static bool IsValid(std::string_view text);
};

}  // namespace Engine
