#pragma once
// Registers the widget components (button feel and gestures, switches, range sliders, localised and fitted
// labels, bars and counters, layout helpers) and the procedural animations under the names scene and
// template files use. Called once at start-up (and by tests).
namespace Corvane {

void RegisterWidgetComponents();

}  // namespace Corvane
