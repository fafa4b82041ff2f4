/*
 * Ties the services' component classes to the type names that scene and template files use, then
 * connects the catalogues that take remote values. Registering makes no component; it only lets
 * one be made by name later.
 */
#include "services/ServicesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "services/accountdeletion/DeleteAccountAcceptPopup.h"
#include "services/accountdeletion/DeleteAccountConfirmationPopup.h"
#include "services/accountdeletion/DeleteAccountWarningPopup.h"
#include "services/ads/AdvertisingManager.h"
#include "services/analytics/ConsoleAnalyticsLogger.h"
#include "services/analytics/LocalFileAnalyticsLogger.h"
#include "services/analytics/MobileAnalyticsLogger.h"
#include "services/analytics/ServicesAnalyticsLogger.h"
#include "services/attribution/AttributionEventReporter.h"
#include "services/attribution/AttributionInitializer.h"
#include "services/attribution/DeepLinkManager.h"
#include "services/cloudsave/CloudSaveManager.h"
#include "services/cloudservices/GameServicesInitializer.h"
#include "services/cloudservices/RemoteCatalogues.h"
#include "services/cloudservices/RemoteConfigClient.h"
#include "services/cloudservices/ServicesAnalytics.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/rating/RatingManager.h"
#include "services/segmentation/SegmentationManager.h"
#include "services/segmentation/UserCountryFinder.h"
#include "services/supportdesk/SupportDeskManager.h"
#include "services/versionupdate/VersionUpdateManager.h"

namespace Corvane {

// Has is not asked first, as RegisterSupportDeskComponents does, so a type that a host registered
// earlier under one of these names is not looked for. Run this before loading a scene or template
// that names one of these types.
void RegisterServicesComponents() {
    // The string is what the data files refer to, not the class. Renaming a class can leave its
    // string alone, but changing the string means changing the files that name it.
    Engine::ComponentRegistry::Register<GameServicesInitializer>("GameServicesInitializer");
    Engine::ComponentRegistry::Register<RemoteConfigClient>("RemoteConfigClient");
    Engine::ComponentRegistry::Register<ServicesAnalytics>("ServicesAnalytics");
    Engine::ComponentRegistry::Register<UserCountryFinder>("UserCountryFinder");
    Engine::ComponentRegistry::Register<SegmentationManager>("SegmentationManager");
    Engine::ComponentRegistry::Register<RatingManager>("RatingManager");
    Engine::ComponentRegistry::Register<LocalNotificationsManager>("LocalNotificationsManager");
    Engine::ComponentRegistry::Register<CloudSaveManager>("CloudSaveManager");
    Engine::ComponentRegistry::Register<VersionUpdateManager>("VersionUpdateManager");
    // The view components "SupportDeskMain" and "SupportDeskUI" are not registered here;
    // RegisterSupportDeskComponents does that.
    Engine::ComponentRegistry::Register<SupportDeskManager>("SupportDeskManager");
    Engine::ComponentRegistry::Register<AdvertisingManager>("AdvertisingManager");
    Engine::ComponentRegistry::Register<AttributionInitializer>("AttributionInitializer");
    Engine::ComponentRegistry::Register<DeepLinkManager>("DeepLinkManager");
    Engine::ComponentRegistry::Register<AttributionEventReporter>("AttributionEventReporter");
    Engine::ComponentRegistry::Register<MobileAnalyticsLogger>("MobileAnalyticsLogger");
    Engine::ComponentRegistry::Register<ServicesAnalyticsLogger>("ServicesAnalyticsLogger");
    Engine::ComponentRegistry::Register<ConsoleAnalyticsLogger>("ConsoleAnalyticsLogger");
    Engine::ComponentRegistry::Register<LocalFileAnalyticsLogger>("LocalFileAnalyticsLogger");
    // These are component type names, distinct from the ids given to PopupManager:
    // DeleteAccountAcceptPopup has the id "deleteAccountAccept".
    Engine::ComponentRegistry::Register<DeleteAccountWarningPopup>("DeleteAccountWarningPopup");
    Engine::ComponentRegistry::Register<DeleteAccountAcceptPopup>("DeleteAccountAcceptPopup");
    Engine::ComponentRegistry::Register<DeleteAccountConfirmationPopup>("DeleteAccountConfirmationPopup");
    // Works before any StageManager exists, because the receiver's callbacks look up the instance
    // when they are called. Until then its ready callback returns false and loadRemote does
    // nothing.
    RegisterRemoteCatalogues();
}

}  // namespace Corvane
