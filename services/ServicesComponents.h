#pragma once
// Makes the services' scene components known to scene and template files by type name.

namespace Corvane {

// Every services component by its type name, and the catalogues that take remote values
// (RegisterRemoteCatalogues). Called once at start-up (and by tests that load scenes naming them).
void RegisterServicesComponents();

}  // namespace Corvane
