#pragma once
// What the loader fuzz targets share: one headless runtime for the process (no data folder, so nothing is
// ever written), the console log silenced, and a scratch resources folder for targets that must hand a
// loader a file of their own.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/host/Runtime.h"

namespace FuzzSupport {

// Aborts with `what` when `condition` is false: a broken invariant is a finding like a crash.
inline void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken invariant: %s\n", what);
        std::abort();
    }
}

// A fresh headless runtime on the shipped resources (or `resources`), console quiet.
std::unique_ptr<Engine::Runtime> MakeRuntime(const std::string& resources = "");

// The shipped resources folder (TESSAVALE_RESOURCES or the build's).
std::string ShippedResources();

// A folder of this process's own (in /dev/shm where it exists, else the temporary folder), made on first
// use and removed at exit.
const std::string& ScratchFolder();
// Writes `text` to `relativePath` inside the scratch folder (folders made as needed).
void WriteScratch(std::string_view relativePath, std::string_view text);

}  // namespace FuzzSupport
