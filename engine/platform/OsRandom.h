#pragma once
// Random bytes from the operating system (getrandom, else /dev/urandom), for identifiers that must not
// follow the game's seeded generator: GUIDs and the device identifier.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Engine {

class OsRandom {
public:
    // Fills `out`; logs an error and falls back to std::random_device only if the OS source fails.
    static void Fill(std::span<std::uint8_t> out);
    // `byteCount` random bytes as lower-case hex (two digits a byte).
    static std::string Hex(std::size_t byteCount);
};

}  // namespace Engine
