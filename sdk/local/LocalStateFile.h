#pragma once
// A stand-in's own state file in the data folder: one JSON object, read whole (at most MAX_BYTES) and
// written atomically, so a crash or a failed step leaves the old state readable. A missing file is an empty
// state; a damaged or oversized one is an empty state and a warning, never a crash. Without a data folder
// nothing persists. The warnings name the file, never what is inside it (receipts, keys).
#include <cstddef>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace Sdk {

class LocalStateFile {
public:
    static constexpr std::size_t MAX_BYTES = 1024 * 1024;

    // `fileName` in the data folder, or in `folder` when one is given (a stand-in's "remote" side).
    explicit LocalStateFile(std::string fileName, std::string folder = {})
        : m_fileName(std::move(fileName)), m_folder(std::move(folder)) {}

    const std::string& fileName() const { return m_fileName; }
    // The full path in the folder (the current data folder by default); "" without one.
    std::string path() const;
    // The stored object; an empty object when there is none or it cannot be read.
    nlohmann::ordered_json Read() const;
    // Replaces the file; false (and a warning) when the write fails. Without a data folder: true, nothing kept.
    bool Write(const nlohmann::ordered_json& state) const;

private:
    std::string m_fileName;
    std::string m_folder;
};

}  // namespace Sdk
