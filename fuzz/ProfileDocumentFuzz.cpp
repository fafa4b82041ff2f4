// The profile as it comes out of the file: bytes that may be the encrypted file or its decrypted JSON
// document. The document goes through Deserialize and, member by member, into every section (each one
// also gets the whole document as its own data, so a seed of one section reaches all twenty). Whatever
// was applied must write out and read back to the same document.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "foundation/Config.h"
#include "foundation/JsonView.h"
#include "fuzz/FuzzSupport.h"
#include "profile/Profile.h"

using Corvane::Json;
using Corvane::Profile;

namespace {

Profile& Setup() {
    static std::unique_ptr<Engine::Runtime> runtime = [] {
        auto made = FuzzSupport::MakeRuntime();
        Corvane::Config::instance().Load();  // the sections' defaults come from it
        return made;
    }();
    return Profile::instance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Profile& profile = Setup();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::optional<Json> document = Corvane::JsonView::Parse(bytes);
    if (!document) {
        // The file's layers: Base64, AES, padding, UTF-8.
        if (std::optional<std::string> plain = Profile::DecryptData(bytes)) document = Corvane::JsonView::Parse(*plain);
    }
    if (!document) return 0;

    profile.Reset();
    std::string error;
    if (profile.Deserialize(*document, &error)) {
        // What the sections hold now writes, and reads back as exactly the same document.
        const Json written = profile.Serialize(Engine::DateTime::MinValue);
        FuzzSupport::Check(profile.Deserialize(written, &error), "a written profile deserializes");
        FuzzSupport::Check(profile.Serialize(Engine::DateTime::MinValue) == written, "a profile round trip is stable");
        (void)written.dump(4, ' ', false, Json::error_handler_t::replace);
    }

    // Every section on its own, with the whole document as its data.
    const Corvane::JsonView whole(*document);
    for (Corvane::ProfileEntry* entry : profile.entries()) {
        try {
            entry->Load(whole, 1);
            (void)entry->Save(Engine::DateTime::MinValue);
        } catch (const std::exception&) {
            entry->Reset();  // a section that cannot read it starts over, as the profile does
        }
    }
    return 0;
}
