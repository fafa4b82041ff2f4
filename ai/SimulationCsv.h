#pragma once
// The CSV of AI-against-AI batches: one header line, then one line per match. Fields that hold a double
// quote, a comma, a line feed or a carriage return are enclosed in double quotes with inner quotes doubled;
// the reader takes the same form back (quoted fields may span lines).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/AnalyticsParams.h"

namespace Corvane {

class SimulationCsv {
public:
    using Record = std::vector<std::string>;

    static std::string FormatField(std::string_view text);
    // The fields joined by commas, each formatted, and a line feed.
    static std::string FormatRecord(const Record& fields);
    // A parameter value as text: integers in decimal, floats in their shortest round-trip form, booleans as
    // "true"/"false", texts as they are.
    static std::string ValueText(const AnalyticsParams::Value& value);
    // Every record of a CSV text; none when a quoted field is never closed.
    static std::optional<std::vector<Record>> Parse(std::string_view text);
};

}  // namespace Corvane
