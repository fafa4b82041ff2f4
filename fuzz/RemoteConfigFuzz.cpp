// Remote-configuration payloads as the client hands them to its receivers. The receiver that exists
// today is the configuration store ("config.<key>" over keys the shipped files have); the named
// catalogue receivers add their own targets when they are built.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Node.h"
#include "foundation/Config.h"
#include "foundation/JsonView.h"
#include "fuzz/FuzzSupport.h"
#include "services/cloudservices/RemoteConfigClient.h"

using Corvane::RemoteConfigClient;

namespace {

RemoteConfigClient& Setup() {
    static std::unique_ptr<Engine::Runtime> runtime = FuzzSupport::MakeRuntime();
    static RemoteConfigClient* client = [] {
        Corvane::Config::instance().Load();
        return Engine::Node::Create("GameServices")->AddComponent<RemoteConfigClient>();
    }();
    return *client;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RemoteConfigClient& client = Setup();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<Corvane::Json> payload = Corvane::JsonView::Parse(text);
    if (!payload) return 0;
    const std::size_t keys = Corvane::Config::instance().rawEntries().size();
    client.Dispatch(*payload);
    FuzzSupport::Check(Corvane::Config::instance().rawEntries().size() == keys,
                       "remote values override existing keys only");
    return 0;
}
