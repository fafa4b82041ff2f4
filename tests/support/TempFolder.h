#pragma once
// A unique temporary folder for one test, removed with everything in it when the object goes.
#include <string>
#include <string_view>

namespace TestSupport {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    // A path inside the folder.
    std::string Path(std::string_view name) const;

private:
    std::string m_path;
};

}  // namespace TestSupport
