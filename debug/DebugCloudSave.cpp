/*
 * Offers the three manual cloud operations and two status labels. The buttons share Enabled as
 * their callback, so they follow the service from frame to frame, and the labels get callbacks
 * instead of fixed texts. The service is looked up at each use.
 */
#include "debug/DebugCloudSave.h"

#include "debug/DebugButtonControl.h"
#include "debug/DebugLabelControl.h"
#include "debug/DebugSpacerControl.h"
#include "services/cloudsave/CloudSaveManager.h"

namespace Corvane {

namespace {

CloudSaveManager* cloud() {
    return CloudSaveManager::instance.get();
}

// A missing service counts as disabled, which also turns the three buttons off.
bool Enabled() {
    return cloud() && cloud()->isEnabled();
}

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void DebugCloudSave::CreateControls(Engine::Transform* parent) {
    using Style = DebugButtonControl::Style;
    DebugButtonControl::Create(
        parent, "Save",
        [] {
            if (cloud()) cloud()->Save(true);
        },
        Enabled, Style::NORMAL, true, false);
    DebugButtonControl::Create(
        parent, "Load",
        [] {
            if (cloud()) cloud()->Load(true);
        },
        Enabled, Style::NORMAL, false, false);
    // Drawn in the critical tint because it removes the stored copy; the click calls Delete
    // directly, with no question asked here.
    DebugButtonControl::Create(
        parent, "Delete",
        [] {
            if (cloud()) cloud()->Delete();
        },
        Enabled, Style::CRITICAL, false, true);
    DebugSpacerControl::Create(parent);
    // A missing service reads as "False" here, the same as one that is not signed in.
    DebugLabelControl::Create(
        parent, "Authenticated", [] { return TrueFalse(cloud() && cloud()->isAuthenticated()); }, true, false);
    DebugLabelControl::Create(
        parent, "Cloud Save Enabled", [] { return TrueFalse(Enabled()); }, false, true);
}

}  // namespace Corvane
