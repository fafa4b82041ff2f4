#include "engine/platform/RuntimeScope.h"

#include <map>
#include <mutex>

namespace Engine {
namespace {

struct Entry {
    std::string what;
    std::function<void()> reset;
    std::function<bool()> leaked;
};

struct Table {
    std::mutex mutex;
    std::map<RuntimeScope::Token, Entry> entries;  // ordered by token = registration order
    RuntimeScope::Token next = 1;
};

// Constructed on first use so static events in any translation unit can register during static init.
Table& table() {
    static Table* t = new Table();  // never destroyed: static owners may unregister during exit
    return *t;
}

}  // namespace

RuntimeScope::Token RuntimeScope::Register(std::string what, std::function<void()> reset,
                                           std::function<bool()> leaked) {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    Token token = t.next++;
    t.entries.emplace(token, Entry{std::move(what), std::move(reset), std::move(leaked)});
    return token;
}

void RuntimeScope::Unregister(Token token) {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.entries.erase(token);
}

std::vector<std::string> RuntimeScope::Leaks() {
    auto& t = table();
    std::vector<std::function<bool()>> checks;
    std::vector<std::string> names;
    {
        std::lock_guard lock(t.mutex);
        for (auto& [token, entry] : t.entries) {
            if (entry.leaked) {
                checks.push_back(entry.leaked);
                names.push_back(entry.what);
            }
        }
    }
    std::vector<std::string> leaks;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        if (checks[i]()) leaks.push_back(names[i]);
    }
    return leaks;
}

void RuntimeScope::ResetAll() {
    auto& t = table();
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard lock(t.mutex);
        for (auto& [token, entry] : t.entries) resets.push_back(entry.reset);
    }
    // Outside the lock: a reset may destroy objects that unregister themselves.
    for (auto& reset : resets) {
        if (reset) reset();
    }
}

std::size_t RuntimeScope::Count() {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    return t.entries.size();
}

}  // namespace Engine
