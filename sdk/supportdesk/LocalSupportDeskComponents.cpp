/*
 * Backs the support desk's two view components with one shared LocalSupportDesk. The main
 * component reads the provider, the store and the user from it, while the UI component reports to
 * it each view opened and the custom fields set. The components themselves keep one flag each:
 * initialised, and canvas active.
 */
#include "sdk/supportdesk/LocalSupportDeskComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "sdk/local/LocalDelivery.h"
#include "sdk/supportdesk/LocalSupportDesk.h"
#include "sdk/supportdesk/SupportDeskComponents.h"

namespace Sdk {

void RegisterSupportDeskComponents() {
    if (!Engine::ComponentRegistry::Has(SupportDeskMain::TYPE_NAME))
        Engine::ComponentRegistry::Register<LocalSupportDeskMain>(SupportDeskMain::TYPE_NAME);
    if (!Engine::ComponentRegistry::Has(SupportDeskUI::TYPE_NAME))
        Engine::ComponentRegistry::Register<LocalSupportDeskUI>(SupportDeskUI::TYPE_NAME);
}

void LocalSupportDeskMain::Awake() {
    // The callback holds a Ref and tests it before writing, since the answer may come when the
    // component is gone. If the answer fails, m_initialized stays false and provider() keeps
    // returning null.
    LocalDelivery::Answer(LocalSupportDesk::Shared().readiness(),
                          [self = Engine::Ref<LocalSupportDeskMain>(this)](const LocalAnswer& answer) {
                              if (LocalSupportDeskMain* main = self.get(); main && answer.succeeds())
                                  main->m_initialized = true;
                          });
}

SupportProvider* LocalSupportDeskMain::provider() {
    return m_initialized && LocalSupportDesk::Shared().hasProvider() ? &LocalSupportDesk::Shared() : nullptr;
}

SupportRequestStore* LocalSupportDeskMain::requestStore() {
    // Unlike provider(), this does not wait for m_initialized: stored requests can be reached
    // before the desk is ready.
    return &LocalSupportDesk::Shared();
}

std::string LocalSupportDeskMain::userName() const {
    return LocalSupportDesk::Shared().userName();
}

std::string LocalSupportDeskMain::userEmail() const {
    return LocalSupportDesk::Shared().userEmail();
}

bool LocalSupportDeskMain::IsAnonymous() const {
    return LocalSupportDesk::Shared().anonymous();
}

void LocalSupportDeskUI::OpenSupport(const std::string& text) {
    LocalSupportDesk::Shared().RecordOpened(LocalSupportDesk::View::SUPPORT, text);
    // Opening a second view leaves the flag true, so a single Close() ends both.
    m_canvasActive = true;
}

void LocalSupportDeskUI::OpenCreateRequest(const std::string& text) {
    LocalSupportDesk::Shared().RecordOpened(LocalSupportDesk::View::CREATE_REQUEST, text);
    m_canvasActive = true;
}

void LocalSupportDeskUI::OpenHelpCenter() {
    LocalSupportDesk::Shared().RecordOpened(LocalSupportDesk::View::HELP_CENTER, "");
    m_canvasActive = true;
}

void LocalSupportDeskUI::SetInvisibleCustomFields(const std::map<std::int64_t, std::string>& fields) {
    LocalSupportDesk::Shared().RecordCustomFields(fields);
}

}  // namespace Sdk
