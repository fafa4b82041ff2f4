#pragma once
// How an HTTP request ended.

namespace Engine {

enum class HttpResult {
    SUCCESS = 0,                // a 2xx reply
    CONNECTION_ERROR = 1,       // no reply: refused URL, no host, network failure, timeout
    PROTOCOL_ERROR = 2,         // a reply with a status other than 2xx (the code is kept)
    DATA_PROCESSING_ERROR = 3,  // a reply that could not be taken (larger than the cap)
};

const char* ToString(HttpResult result);

}  // namespace Engine
