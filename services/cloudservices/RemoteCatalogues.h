#pragma once
// Hands the catalogues that take remote values to the remote-configuration client, in its fixed order
// (rewards, stages, ai). The catalogues live below the services, so the services register them here.

namespace Corvane {

// Registers the catalogue receivers ("rewards", "stages", "ai"); called with the services' component
// registration at start-up, once per runtime.
void RegisterRemoteCatalogues();

}  // namespace Corvane
