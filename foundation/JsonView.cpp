/*
 * Reads stored JSON leniently through pointers into a document that the caller keeps alive.
 * Indexing yields further views, and a failed step yields an empty view, so lookups can be chained
 * without checks and end in one of the leaf readers. Those convert the value themselves or hand
 * text and range limits to NumberText. A present value that cannot be converted adds to a
 * per-thread count, while an absent one does not.
 */
#include "foundation/JsonView.h"

#include "foundation/NumberText.h"

namespace Corvane {

JsonView JsonView::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    auto it = m_node->find(key);
    // The pointer constructor turns a JSON null member into no node, so for {"a": null} this gives
    // an empty view although Has("a") is true.
    return it == m_node->end() ? JsonView() : JsonView(&*it);
}

JsonView JsonView::operator[](std::size_t index) const {
    if (!IsArray() || index >= m_node->size()) return {};
    return JsonView(&(*m_node)[index]);
}

bool JsonView::Has(std::string_view key) const {
    return IsObject() && m_node->find(key) != m_node->end();
}

std::size_t JsonView::Count() const {
    return (IsObject() || IsArray()) ? m_node->size() : 0;
}

std::string JsonView::Text() const {
    if (!m_node) return {};
    switch (m_node->type()) {
        case Json::value_t::string:
            return m_node->get_ref<const std::string&>();
        case Json::value_t::boolean:
            return m_node->get<bool>() ? "true" : "false";
        case Json::value_t::number_integer:
            return std::to_string(m_node->get<std::int64_t>());
        case Json::value_t::number_unsigned:
            return std::to_string(m_node->get<std::uint64_t>());
        case Json::value_t::number_float:
            return NumberText::DoubleToText(m_node->get<double>());
        default:
            NoteUnreadable();  // an object, an array or binary data has no text
            return {};
    }
}

double JsonView::AsDouble() const {
    if (!m_node) return 0.0;
    if (m_node->is_number()) return m_node->get<double>();
    if (m_node->is_string()) {
        if (auto number = NumberText::ParseDouble(m_node->get_ref<const std::string&>())) return *number;
    }
    // Reached by booleans, objects, arrays and unparsable text; a missing node returned earlier
    // and is not counted.
    NoteUnreadable();
    return 0.0;
}

std::int32_t JsonView::AsInt() const {
    if (m_node && m_node->is_number_integer()) {
        // Exact for integers that a double would round.
        if (m_node->is_number_unsigned()) {
            const auto v = m_node->get<std::uint64_t>();
            return v > 2147483647u ? 2147483647 : static_cast<std::int32_t>(v);
        }
        const auto v = m_node->get<std::int64_t>();
        return v > 2147483647      ? 2147483647
               : v < -2147483648LL ? static_cast<std::int32_t>(-2147483648LL)
                                   : static_cast<std::int32_t>(v);
    }
    // Fractions and text take the double path: 2.9 and "2.9" both give 2, while "lots" gives 0 and
    // is counted there.
    return NumberText::ToInt32(AsDouble());
}

std::int64_t JsonView::AsInt64() const {
    // is_number_integer is true for unsigned nodes too, so this test must come first:
    // 9223372036854775808 is then held at the maximum instead of wrapping to a negative number.
    if (m_node && m_node->is_number_unsigned()) {
        const auto v = m_node->get<std::uint64_t>();
        return v > 9223372036854775807ull ? 9223372036854775807LL : static_cast<std::int64_t>(v);
    }
    if (m_node && m_node->is_number_integer()) return m_node->get<std::int64_t>();
    return NumberText::ToInt64(AsDouble());
}

bool JsonView::AsBool() const {
    if (!m_node) return false;
    if (m_node->is_boolean()) return m_node->get<bool>();
    if (m_node->is_number()) return m_node->get<double>() != 0.0;
    if (!m_node->is_string()) {
        NoteUnreadable();
        return false;
    }
    const std::string_view text = NumberText::Trim(m_node->get_ref<const std::string&>());
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // The number 1 is true, but the text "1" is false and counted as unreadable.
    if (lower != "true" && lower != "false") NoteUnreadable();
    return lower == "true";
}

JsonView::ElementRange JsonView::Elements() const {
    return ElementRange(IsArray() ? m_node : nullptr);
}

JsonView::MemberRange JsonView::Members() const {
    return MemberRange(IsObject() ? m_node : nullptr);
}

const Json& JsonView::MemberRange::Empty() {
    // Iterators need a real container, so views without members share this one empty object, which
    // outlives every loop over it.
    static const Json empty = Json::object();
    return empty;
}

bool operator==(const JsonView& a, const JsonView& b) {
    // With either side missing, the pointers are equal only when both are null; this also keeps
    // the next line from dereferencing null.
    if (!a.m_node || !b.m_node) return a.m_node == b.m_node;
    return *a.m_node == *b.m_node;
}

std::optional<Json> JsonView::Parse(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        // The text "null" does not end here: it parses, giving an optional that holds JSON null.
        return std::nullopt;
    }
}

}  // namespace Corvane
