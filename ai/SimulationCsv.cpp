/*
 * Turns records of text fields into CSV lines and back. On the way out, ValueText makes a
 * parameter value into text, and FormatRecord quotes the fields that need it, joins them and ends
 * the line. On the way in, Parse walks the text once with a flag for being inside quotes, so
 * commas and line breaks there stay part of the field.
 */
#include "ai/SimulationCsv.h"

#include <charconv>
#include <variant>

namespace Corvane {

std::string SimulationCsv::FormatField(std::string_view text) {
    if (text.find_first_of("\",\n\r") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // Doubling keeps an inner quote from closing the field: a"b is written as "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string SimulationCsv::FormatRecord(const Record& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += FormatField(fields[i]);
    }
    line += '\n';
    return line;
}

std::string SimulationCsv::ValueText(const AnalyticsParams::Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
    // std::to_chars writes no terminating zero, so the end it returns sets the length.
    return std::string(buffer, result.ptr);
}

std::optional<std::vector<SimulationCsv::Record>> SimulationCsv::Parse(std::string_view text) {
    std::vector<Record> records;
    Record record;
    std::string field;
    bool quoted = false;
    bool any = false;  // the current record has begun
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            // A blank line adds no record, while "a," adds two fields, the second empty, because
            // the comma set `any`.
            if (any || !field.empty()) {
                record.push_back(std::move(field));
                records.push_back(std::move(record));
            }
            // A moved-from string or vector has an unspecified value, so both are cleared before
            // reuse.
            field.clear();
            record.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (quoted) return std::nullopt;
    if (any || !field.empty()) {
        record.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace Corvane
