// The time service's reply: the body as it arrives (Base64 of a gzip stream of JSON), the same input
// taken as the JSON inside a well-formed envelope, and as the server-time text itself. An accepted time
// must print back as the text it was read from.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/platform/Base64.h"
#include "engine/platform/Gzip.h"
#include "foundation/OnlineTimeManager.h"
#include "fuzz/FuzzSupport.h"

using Corvane::OnlineTimeManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)OnlineTimeManager::ParseReply(text);

    Engine::Bytes compressed;
    if (Engine::Gzip::Deflate(Engine::AsBytes(text), compressed))
        (void)OnlineTimeManager::ParseReply(Engine::Base64::Encode(compressed));

    if (auto time = OnlineTimeManager::ParseServerTime(text)) {
        char printed[40];
        std::snprintf(printed, sizeof printed, "%04d-%02d-%02d %02d:%02d:%02d.%06lld", time->Year(), time->Month(),
                      time->Day(), time->Hour(), time->Minute(), time->Second(),
                      static_cast<long long>(time->Ticks() % 10000000 / 10));
        FuzzSupport::Check(text == printed, "an accepted server time prints back as it was read");
    }
    return 0;
}
