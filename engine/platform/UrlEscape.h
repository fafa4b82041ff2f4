#pragma once
// The engine's URL escaping of a text (for query values and mail links).
#include <string>
#include <string_view>

namespace Engine {

class UrlEscape {
public:
    // Percent-encodes the UTF-8 bytes of `text` (upper-case hex), keeping the unreserved characters
    // A-Z a-z 0-9 "-" "_" "." "~", writing a space as "+" and so a literal "+" as "%2B".
    static std::string Escape(std::string_view text);
};

}  // namespace Engine
