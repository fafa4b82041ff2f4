/*
 * Creates the folder with mkdtemp and deletes it recursively on destruction.
 */
#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace TestSupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessavale-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer ending in a null
    // character.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("TempFolder: mkdtemp failed");
    m_path = buffer.data();
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::Path(std::string_view name) const {
    return m_path + "/" + std::string(name);
}

}  // namespace TestSupport
