#pragma once
// A styled (rich-text) label that shows a localised text and follows language changes (see LocalizedLabel);
// its texts may keep their no-break tags.
#include "ui/widgets/LocalizedLabel.h"

namespace Corvane {

class StyledTextLocalization final : public LocalizedLabel {};

}  // namespace Corvane
