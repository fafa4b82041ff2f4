/*
 * Fills a folder with two small configuration files on construction, writes further files for a
 * test, and gives runtime options that point at it.
 */
#include "tests/ui/PresentationResources.h"

#include <filesystem>
#include <fstream>

namespace TestSupport {

PresentationResources::PresentationResources() {
    Write("JSON/Config/BaseConfig.json", R"({"settings": {"musicVolumeModifier": 1.0, "sfxVolumeModifier": 1.0}})");
    Write("JSON/Config/AndroidConfig.json", "{}");
}

void PresentationResources::Write(std::string_view path, std::string_view text) const {
    const std::filesystem::path file = std::filesystem::path(m_folder.path()) / path;
    std::filesystem::create_directories(file.parent_path());
    // Truncating lets a test replace a default file by writing its path again.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

Engine::RuntimeOptions PresentationResources::Options() const {
    Engine::RuntimeOptions options;
    options.resourcesFolder = m_folder.path();
    return options;
}

}  // namespace TestSupport
