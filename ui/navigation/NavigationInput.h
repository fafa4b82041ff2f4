#pragma once
// The one rule by which screens and panels decide whether to act on a button or a key: no popup is open
// (or there is no popup manager) and the busy overlay is not up.
namespace Corvane {

class NavigationInput {
public:
    static bool IsEnabled();
};

}  // namespace Corvane
