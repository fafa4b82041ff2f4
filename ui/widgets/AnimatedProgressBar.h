#pragma once
// A filled image driven by one animated number (see AnimatedImageFill).
#include "ui/widgets/AnimatedImageFill.h"

namespace Corvane {

class AnimatedProgressBar final : public AnimatedImageFill {};

}  // namespace Corvane
