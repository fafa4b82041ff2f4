#pragma once
// A lenient, read-only view of a JSON node, the way stored files and resources are read:
// - a member that is absent, or holds JSON null, is "no node"; it reads as 0, 0.0, "", false and as an
//   empty array or object, and compares equal to any other missing node;
// - `Has` (the member-existence test) is true for a member that holds JSON null;
// - a value of the wrong JSON kind converts: a number in text form is parsed, anything unreadable reads
//   as 0, "" or false. Each such unreadable value is counted (unreadableValues), so a reader that must
//   not lose data unseen (the profile) can tell that something was read as a default.
// A view never owns its node: keep the document alive while views of it are in use.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Json.h"

namespace Corvane {

class JsonView {
public:
    JsonView() = default;
    JsonView(const Json& node) : m_node(node.is_null() ? nullptr : &node) {}  // NOLINT: views convert freely
    explicit JsonView(const Json* node) : m_node(node && !node->is_null() ? node : nullptr) {}

    // True when there is a node (not absent, not JSON null).
    bool exists() const { return m_node != nullptr; }
    explicit operator bool() const { return exists(); }
    const Json* node() const { return m_node; }

    bool IsObject() const { return m_node && m_node->is_object(); }
    bool IsArray() const { return m_node && m_node->is_array(); }
    bool IsString() const { return m_node && m_node->is_string(); }
    bool IsNumber() const { return m_node && m_node->is_number(); }
    bool IsBool() const { return m_node && m_node->is_boolean(); }

    // A member of an object; no node for anything else.
    JsonView operator[](std::string_view key) const;
    // An element of an array; no node out of range or for anything else.
    JsonView operator[](std::size_t index) const;
    JsonView operator[](int index) const { return index < 0 ? JsonView() : (*this)[static_cast<std::size_t>(index)]; }
    // The member-existence test: true also for a member that holds JSON null.
    bool Has(std::string_view key) const;
    // Elements of an array or members of an object; 0 otherwise.
    std::size_t Count() const;

    // The text of a leaf: a string's content, a number in invariant notation, "true" / "false"; empty
    // for no node, objects and arrays.
    std::string Text() const;
    std::string AsString() const { return Text(); }
    // Numbers: a JSON number, or text that reads as an invariant number; 0 otherwise. Integers are
    // truncated toward zero and saturate at the type's limits.
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    std::int32_t AsInt() const;
    std::int64_t AsInt64() const;
    // A JSON boolean; a number other than 0; the text "true" or "false" in any letter case, white space
    // around allowed; false otherwise.
    bool AsBool() const;

    // Iteration: `for (JsonView element : view.Elements())`, `for (auto [key, value] : view.Members())`.
    // Both are empty for any other kind of node.
    class ElementRange;
    class MemberRange;
    ElementRange Elements() const;
    MemberRange Members() const;

    // Any two missing nodes are equal; otherwise nodes are equal when their JSON values are.
    friend bool operator==(const JsonView& a, const JsonView& b);

    // How many present values this thread has read as a default because they did not convert to what was
    // asked ("lots" as a number, an object as text, "maybe" as a bool). Only differences count.
    static std::uint64_t unreadableValues() { return s_unreadable; }
    // For decoders built on views (dates, enumeration keys) whose own reading of a present value failed.
    static void NoteUnreadable() { ++s_unreadable; }

    // Parses text; none (and the reader's message in `error`) for text that is not JSON. Never throws.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

private:
    static inline thread_local std::uint64_t s_unreadable = 0;
    const Json* m_node = nullptr;
};

class JsonView::ElementRange {
public:
    class Iterator {
    public:
        Iterator(const Json* array, std::size_t index) : m_array(array), m_index(index) {}
        JsonView operator*() const { return JsonView(&(*m_array)[m_index]); }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_index != other.m_index; }

    private:
        const Json* m_array;
        std::size_t m_index;
    };
    explicit ElementRange(const Json* array) : m_array(array) {}
    Iterator begin() const { return Iterator(m_array, 0); }
    Iterator end() const { return Iterator(m_array, m_array ? m_array->size() : 0); }

private:
    const Json* m_array;
};

class JsonView::MemberRange {
public:
    struct Member {
        const std::string& key;
        JsonView value;
    };
    class Iterator {
    public:
        explicit Iterator(Json::const_iterator it) : m_it(it) {}
        Member operator*() const { return Member{m_it.key(), JsonView(&m_it.value())}; }
        Iterator& operator++() {
            ++m_it;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_it != other.m_it; }

    private:
        Json::const_iterator m_it;
    };
    explicit MemberRange(const Json* object) : m_object(object ? object : &Empty()) {}
    Iterator begin() const { return Iterator(m_object->cbegin()); }
    Iterator end() const { return Iterator(m_object->cend()); }

private:
    static const Json& Empty();
    const Json* m_object;
};

}  // namespace Corvane
