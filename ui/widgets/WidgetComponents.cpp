/*
 * Binds each component class to the text name by which data files ask for it, in one function made
 * of independent calls, grouped by purpose. A class listed here needs its header included above,
 * because the registration is a template over the complete type.
 */
#include "ui/widgets/WidgetComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/animation/PunchAnimation.h"
#include "ui/animation/Shaker.h"
#include "ui/animation/Spinner.h"
#include "ui/animation/UIUVAnimation.h"
#include "ui/animation/UVAnimation.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/widgets/AnimatedProgressBar.h"
#include "ui/widgets/AnimatedSlicedFilledImage.h"
#include "ui/widgets/ButtonPressAnimation.h"
#include "ui/widgets/ButtonSoundPlayer.h"
#include "ui/widgets/HandCursor.h"
#include "ui/widgets/LongPressDetector.h"
#include "ui/widgets/MinMaxSlider.h"
#include "ui/widgets/MultiTapDetector.h"
#include "ui/widgets/NineSlicedMesh.h"
#include "ui/widgets/ProgressBarHighlight.h"
#include "ui/widgets/RepeatingButton.h"
#include "ui/widgets/ResizeToLocators.h"
#include "ui/widgets/SlicedProgressBar.h"
#include "ui/widgets/StyledTextLocalization.h"
#include "ui/widgets/TallAspectRatioFixer.h"
#include "ui/widgets/TextGroup.h"
#include "ui/widgets/TextHighlight.h"
#include "ui/widgets/TextLocalization.h"
#include "ui/widgets/TextWidthLimit.h"
#include "ui/widgets/ToggleSoundPlayer.h"
#include "ui/widgets/ToggleSwitch.h"

namespace Corvane {

// The quoted name, not the class name, is what the files refer to. Renaming a class can leave its
// string alone, but changing a string breaks each file that still uses the old one.
void RegisterWidgetComponents() {
    using Engine::ComponentRegistry;
    // Procedural animations.
    ComponentRegistry::Register<PunchAnimation>("PunchAnimation");
    ComponentRegistry::Register<Shaker>("Shaker");
    ComponentRegistry::Register<Spinner>("Spinner");
    // This and the next entry differ only by the "UI" prefix but stand for two separate classes,
    // so check which one a file names.
    ComponentRegistry::Register<UIUVAnimation>("UIUVAnimation");
    ComponentRegistry::Register<UVAnimation>("UVAnimation");
    // Buttons and input widgets.
    ComponentRegistry::Register<ButtonPressAnimation>("ButtonPressAnimation");
    ComponentRegistry::Register<ButtonSoundPlayer>("ButtonSoundPlayer");
    ComponentRegistry::Register<LongPressDetector>("LongPressDetector");
    ComponentRegistry::Register<MinMaxSlider>("MinMaxSlider");
    ComponentRegistry::Register<MultiTapDetector>("MultiTapDetector");
    ComponentRegistry::Register<RepeatingButton>("RepeatingButton");
    // Listens to an Engine::Toggle on its node. ToggleSwitch, registered next, is not such a
    // toggle: it keeps its own state and plays its own soundEffectID, so it does not need this
    // component for its sound.
    ComponentRegistry::Register<ToggleSoundPlayer>("ToggleSoundPlayer");
    ComponentRegistry::Register<ToggleSwitch>("ToggleSwitch");
    // Localised and fitted texts.
    ComponentRegistry::Register<StyledTextLocalization>("StyledTextLocalization");
    // Writes to labels that may sit on other nodes, whereas TextHighlight and TextWidthLimit work
    // on the label of their own node.
    ComponentRegistry::Register<TextGroup>("TextGroup");
    ComponentRegistry::Register<TextHighlight>("TextHighlight");
    // The class adds nothing to LocalizedLabel; it exists as a type of its own that can be
    // registered under this name.
    ComponentRegistry::Register<TextLocalization>("TextLocalization");
    ComponentRegistry::Register<TextWidthLimit>("TextWidthLimit");
    // Progress bars and counters.
    ComponentRegistry::Register<AnimatedCounter>("AnimatedCounter");
    ComponentRegistry::Register<AnimatedProgressBar>("AnimatedProgressBar");
    ComponentRegistry::Register<AnimatedSlicedFilledImage>("AnimatedSlicedFilledImage");
    ComponentRegistry::Register<NineSlicedMesh>("NineSlicedMesh");
    ComponentRegistry::Register<ProgressBarHighlight>("ProgressBarHighlight");
    ComponentRegistry::Register<SlicedProgressBar>("SlicedProgressBar");
    // Layout helpers.
    ComponentRegistry::Register<HandCursor>("HandCursor");
    ComponentRegistry::Register<ResizeToLocators>("ResizeToLocators");
    ComponentRegistry::Register<TallAspectRatioFixer>("TallAspectRatioFixer");
}

}  // namespace Corvane
