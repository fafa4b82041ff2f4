#pragma once
// A sliced-and-filled image (a nine-sliced bar cut off at its fill, keeping its rounded ends) driven by one
// animated number (see AnimatedImageFill).
#include "ui/widgets/AnimatedImageFill.h"

namespace Corvane {

class AnimatedSlicedFilledImage final : public AnimatedImageFill {};

}  // namespace Corvane
