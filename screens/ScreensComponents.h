#pragma once

namespace Corvane {

// Registers the screens' and popups' component types of this folder.
void RegisterScreensComponents();

}  // namespace Corvane
