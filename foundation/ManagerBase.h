#pragma once
// The base of every long-lived service of the game. Managers do not start themselves: the
// InitializationManager finds them once the scenes are loaded and calls Init on one per frame, in order
// of their start priority (a value set on each manager in the scene file).
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace Corvane {

class ManagerBase : public Engine::Component {
public:
    // Lower values start earlier. Set in the scene, never written by the game.
    int initializationPriority() const { return m_initializationPriority; }
    // False until the manager's own start has finished; others test it before relying on its data.
    bool initialized() const { return m_initialized; }

    // The manager's start, called once by the InitializationManager. A start catches its own failures and
    // ends in defaults; one that throws anyway is logged and counted as started.
    virtual void Init() = 0;

    // Managers of unlockable or time-limited features answer true; the InitializationManager lists them
    // apart for the main screen and the match reports.
    virtual bool isFeatureManager() const { return false; }

    // Ascending priority: negative, zero or positive; 0 when either is missing.
    static int Sort(const ManagerBase* manager1, const ManagerBase* manager2);

    // Reads "initializationPriority" (also accepted under its field name "m_initializationPriority").
    // Subclasses that read fields of their own call this first.
    void LoadFields(const Engine::Fields& fields) override;

protected:
    int m_initializationPriority = 0;
    bool m_initialized = false;
};

}  // namespace Corvane
