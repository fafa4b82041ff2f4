/*
 * Maps a result to the name of its enumerator as a string literal, so callers never free it; a
 * value outside the enum gives "?".
 */
#include "engine/platform/HttpResult.h"

namespace Engine {

const char* ToString(HttpResult result) {
    switch (result) {
        case HttpResult::SUCCESS:
            return "SUCCESS";
        case HttpResult::CONNECTION_ERROR:
            return "CONNECTION_ERROR";
        case HttpResult::PROTOCOL_ERROR:
            return "PROTOCOL_ERROR";
        case HttpResult::DATA_PROCESSING_ERROR:
            return "DATA_PROCESSING_ERROR";
    }
    return "?";
}

}  // namespace Engine
