// String tables as the localisation loads them. The first byte picks what the rest is: even, a string file
// of the only language (its texts then formatted with every kind of argument); odd, the language index
// itself, naming files that the shipped tables and the scratch folder hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/ResourceFiles.h"
#include "foundation/StringManager.h"
#include "fuzz/FuzzSupport.h"

using Corvane::StringManager;

namespace {

constexpr std::string_view INDEX = R"({"languages": [
  {"id": "en", "nativeName": "English", "unityName": "English", "files": ["JSON/Strings/en/Fuzz.json"]},
  {"id": "fr", "nativeName": "Francais", "unityName": "French", "files": ["JSON/Strings/en/Fuzz.json", "../x"]}]})";

void Setup() {
    static std::unique_ptr<Engine::Runtime> runtime = [] {
        FuzzSupport::WriteScratch("JSON/Strings/en/Fuzz.json", R"({"hello": "Hello {0}"})");
        return FuzzSupport::MakeRuntime(FuzzSupport::ScratchFolder());
    }();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup();
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        FuzzSupport::WriteScratch("JSON/Strings/Strings.json", INDEX);
        FuzzSupport::WriteScratch("JSON/Strings/en/Fuzz.json", rest);
    } else {
        FuzzSupport::WriteScratch("JSON/Strings/Strings.json", rest);
        FuzzSupport::WriteScratch("JSON/Strings/en/Fuzz.json", R"({"hello": "Hello {0}", "n": "{0:D2} of {1:N1}"})");
    }

    Engine::Node* node = Engine::Node::Create("Strings");
    StringManager* strings = node->AddComponent<StringManager>();
    strings->Init();
    const std::vector<std::string> ids = strings->languageIDs();
    for (const std::string& id : ids) {
        if (!strings->LoadLanguage(id)) continue;
        FuzzSupport::Check(strings->currentLanguageID() == id, "a loaded language is the current one");
    }
    (void)strings->LoadLanguage("");
    (void)strings->LoadLanguage("no such language");
    for (const std::string& id : {std::string("hello"), std::string("n"), std::string("")}) {
        (void)strings->GetString(id);
        (void)strings->FormatString(id, {1, -2.5, "three", Corvane::Decimal(4), 5.5f});
        (void)strings->FormatString(id, {});
    }
    (void)StringManager::StripNoBreakTags(StringManager::PostProcess(rest));
    Engine::DestroyImmediate(node);
    return 0;
}
