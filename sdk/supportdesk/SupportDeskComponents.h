#pragma once
// The support desk's component types for scene and template files.
namespace Sdk {

// Registers the local stand-ins under "SupportDeskMain" and "SupportDeskUI", each only where no other type
// is registered under that name yet: a host with the real SDK registers its own first.
void RegisterSupportDeskComponents();

}  // namespace Sdk
