#pragma once
// One effect of the visual-effect catalogue: the template it is made from and how many instances are made
// ahead of use.
#include <string>

namespace Corvane {

struct VisualEffectProperties {
    // The template's resource path, without file extension and without a leading "/".
    std::string path;
    // Instances made at the start; 0 or less makes none until the first request that may create one.
    int cacheSize = 1;
};

}  // namespace Corvane
