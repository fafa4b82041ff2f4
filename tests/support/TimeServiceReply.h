#pragma once
// The trusted clock's time service as tests script it on the loopback server: the answer's JSON goes over
// the wire gzipped, then Base64-encoded.
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Base64.h"
#include "engine/platform/Gzip.h"

namespace TestSupport {

// Any text as the time service sends it (gzipped, then Base64).
inline std::string GzippedBase64(const std::string& text) {
    Engine::Bytes out;
    EXPECT_TRUE(Engine::Gzip::Deflate(Engine::AsBytes(text), out));
    return Engine::Base64::Encode(out);
}

// The service's JSON for a server time ("2024-03-05 17:04:09.250000").
inline std::string TimeServiceJson(const std::string& serverTime) {
    return R"({"status":"ok","data":{"timezone":"UTC","servertime":")" + serverTime + R"("}})";
}

// The whole encoded answer for a server time.
inline std::string TimeReply(const std::string& serverTime) {
    return GzippedBase64(TimeServiceJson(serverTime));
}

}  // namespace TestSupport
