/*
 * Loads and stores one JSON object as a text file. Read falls back to an empty object at each step
 * that fails, so callers need no error path, while Write reports failure through its result.
 */
#include "sdk/local/LocalStateFile.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace Sdk {

using Json = nlohmann::ordered_json;

std::string LocalStateFile::path() const {
    return m_folder.empty() ? Engine::Application::DataPath(m_fileName)
                            : Engine::FileSystem::Join(m_folder, m_fileName);
}

Json LocalStateFile::Read() const {
    const std::string file = path();
    if (file.empty() || !Engine::FileSystem::Exists(file)) return Json::object();
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // The size is checked before reading so that a huge file is not pulled into memory; one of
    // exactly MAX_BYTES still passes.
    if (error || size > MAX_BYTES) {
        Engine::Log::Warning("the stand-in state file " + m_fileName + " is too large to read; starting empty");
        return Json::object();
    }
    std::string text;
    if (!Engine::FileSystem::ReadText(file, text)) {
        Engine::Log::Warning("the stand-in state file " + m_fileName + " could not be read; starting empty");
        return Json::object();
    }
    if (text.size() > MAX_BYTES) {  // grew between the two looks
        Engine::Log::Warning("the stand-in state file " + m_fileName + " is too large to read; starting empty");
        return Json::object();
    }
    // With exceptions switched off, a syntax error gives a discarded value instead of throwing.
    Json state = Json::parse(text, nullptr, false);
    // Valid JSON of another kind, such as [1, 2], is refused too, since callers are promised an
    // object.
    if (state.is_discarded() || !state.is_object()) {
        Engine::Log::Warning("the stand-in state file " + m_fileName + " is damaged; starting empty");
        return Json::object();
    }
    return state;
}

bool LocalStateFile::Write(const Json& state) const {
    const std::string file = path();
    if (file.empty()) return true;
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw on it.
    if (Engine::FileSystem::WriteAtomic(file, state.dump(2, ' ', false, Json::error_handler_t::replace))) return true;
    Engine::Log::Warning("the stand-in state file " + m_fileName + " could not be written; the old state stays");
    return false;
}

}  // namespace Sdk
