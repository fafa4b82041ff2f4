#pragma once
// A plain label that shows a localised text and follows language changes (see LocalizedLabel).
#include "ui/widgets/LocalizedLabel.h"

namespace Corvane {

class TextLocalization final : public LocalizedLabel {};

}  // namespace Corvane
