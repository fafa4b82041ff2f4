#pragma once
// The in-app purchase service as the game sees it: the game registers its products and starts the service
// with its listener; the answer comes later. A receipt the service delivered can be checked against its
// signature. A host with the real service installs its own; everywhere else the local stand-in answers, as
// scripted.
#include "engine/core/ProviderSlot.h"
#include "sdk/purchasing/PurchaseConfiguration.h"
#include "sdk/purchasing/PurchaseListener.h"

namespace Sdk {

class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    // `listener` must stay alive until the runtime ends. A second start while one runs or after it has
    // succeeded is refused (OnInitializeFailed, PURCHASING_UNAVAILABLE).
    virtual void Initialize(PurchaseListener& listener, const PurchaseConfiguration& configuration) = 0;
    // Whether the receipt's signature is the store's for its payload.
    virtual bool VerifyReceipt(const PurchaseReceipt& receipt) const = 0;

    // The service in use: the one a host installed, else the local stand-in (LocalPurchaseService::Shared()).
    static PurchaseService& Current();
    // Installs a host's service, which must outlive its use; nullptr goes back to the stand-in. The end of
    // a runtime also goes back to it.
    static void Install(PurchaseService* service);

private:
    static inline Engine::ProviderSlot<PurchaseService> s_installed{"PurchaseService"};
};

}  // namespace Sdk
