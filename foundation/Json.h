#pragma once
// The game's JSON document type. Members keep their document order: configuration flattening, string
// tables and catalogues depend on it. Read documents through JsonView, which gives the lenient readings
// that stored files and resources rely on.
#include <nlohmann/json.hpp>

namespace Corvane {

using Json = nlohmann::ordered_json;

}  // namespace Corvane
