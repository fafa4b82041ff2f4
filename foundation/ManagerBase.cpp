/*
 * Orders managers by start priority and reads that priority from scene fields.
 */
#include "foundation/ManagerBase.h"
#include "engine/core/Fields.h"

namespace Corvane {

int ManagerBase::Sort(const ManagerBase* manager1, const ManagerBase* manager2) {
    if (!manager1 || !manager2) return 0;
    const int a = manager1->initializationPriority();
    const int b = manager2->initializationPriority();
    // Comparing rather than subtracting avoids overflow for priorities far apart.
    return a < b ? -1 : (a > b ? 1 : 0);
}

void ManagerBase::LoadFields(const Engine::Fields& fields) {
    for (const char* key : {"initializationPriority", "m_initializationPriority"})
        if (fields.Has(key)) {
            // The first key present wins; with neither, the priority is unchanged.
            fields.Read(key, m_initializationPriority);
            return;
        }
}

}  // namespace Corvane
