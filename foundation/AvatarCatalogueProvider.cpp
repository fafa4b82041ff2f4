/*
 * Answers avatar lookups through whichever catalogue is installed at the time of the call, giving
 * null or an empty list without one.
 */
#include "foundation/AvatarCatalogueProvider.h"

namespace Corvane {

const AvatarRecord* AvatarCatalogueProvider::Find(std::string_view id) {
    const AvatarCatalogueProvider* provider = Current();
    if (!provider || id.empty()) return nullptr;
    return provider->GetProperties(id);
}

std::vector<std::string> AvatarCatalogueProvider::NormalImages() {
    std::vector<std::string> images;
    // The image paths are copied out, whereas Normal hands back the catalogue's own record
    // pointers, which the caller must not delete.
    for (const AvatarRecord* record : Normal()) images.push_back(record->image);
    return images;
}

std::vector<const AvatarRecord*> AvatarCatalogueProvider::Normal() {
    std::vector<const AvatarRecord*> normal;
    if (const AvatarCatalogueProvider* provider = Current())
        for (const AvatarRecord* record : provider->records())
            if (record && record->type == AvatarKind::NORMAL) normal.push_back(record);
    return normal;
}

}  // namespace Corvane
