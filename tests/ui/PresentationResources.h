#pragma once
// A resources folder of a test's own for the presentation tests: a small configuration (so the profile can
// be made) plus whatever catalogues and templates the test writes into it.
#include <string>
#include <string_view>

#include "engine/host/Runtime.h"
#include "tests/support/TempFolder.h"

namespace TestSupport {

class PresentationResources {
public:
    PresentationResources();

    // Writes `text` to `path` inside the folder ("JSON/SoundEffects.json"), making the folders on the way.
    void Write(std::string_view path, std::string_view text) const;
    // Options for a runtime that reads this folder.
    Engine::RuntimeOptions Options() const;

private:
    TempFolder m_folder;
};

}  // namespace TestSupport
