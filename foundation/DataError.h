#pragma once
// A value in a file or resource that cannot be read as what it should be (a vector part that is not a
// number, an enumeration key that names no member, text that is not JSON). The decoders that raise it say
// so; whoever reads outside data catches it and falls back to its default.
#include <stdexcept>
#include <string>

namespace Corvane {

class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Corvane
