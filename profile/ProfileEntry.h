#pragma once
// The base of every profile section: a key (its member name in the profile document) and the three
// operations the profile runs on all sections in order: Reset, Load and Save.
//
// A section is created reset (each section's constructor runs its own Reset) and is never replaced: the
// profile loads and resets it in place. A section whose stored content cannot be read throws from Load
// (a DataError or any other standard exception); the profile then resets that section alone. No section
// operation saves the profile: whoever changes a section calls Profile::Save.
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "foundation/Json.h"
#include "foundation/JsonView.h"

namespace Corvane {

class ProfileEntry {
public:
    virtual ~ProfileEntry() = default;
    ProfileEntry(const ProfileEntry&) = delete;
    ProfileEntry& operator=(const ProfileEntry&) = delete;

    // Every member back to its default; may read configuration values.
    virtual void Reset() {}
    // Reads the section from its object in the document. No `data` (absent or JSON null) changes nothing.
    // `version` is the document's "version".
    virtual void Load(JsonView data, int version) = 0;
    // A new object holding every member. `timestamp` is the moment of the save (only the meta section
    // uses it).
    virtual Json Save(const Engine::DateTime& timestamp) = 0;
    virtual std::string_view key() const = 0;

protected:
    ProfileEntry() = default;
    // Reports a stored entry a load leaves out (a name that means nothing to this build). It counts as an
    // unreadable value, so the profile keeps a copy of the file before the next save drops it for good.
    static void Skipped(const std::string& message);
};

}  // namespace Corvane
