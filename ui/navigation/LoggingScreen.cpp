/*
 * Counts each showing and logs the node's name; the parameters are ignored.
 */
#include "ui/navigation/LoggingScreen.h"

#include "engine/core/Node.h"
#include "engine/platform/Log.h"

namespace Corvane {

void LoggingScreen::OnShow(const Params& param) {
    (void)param;
    ++m_shownCount;
    Engine::Log::Info("Screen '" + node().name() + "' shown");
}

}  // namespace Corvane
