#pragma once
// Opens the terms-of-use or privacy-policy page in the system browser, chosen by the player's country
// code (trimmed, any case). A country without a page of its own gets the default page; an empty code
// opens nothing. The page addresses are the build settings "termsOfUseUrl" and "privacyPolicyUrl"; only
// https pages are opened.
#include <string>
#include <string_view>

namespace Corvane {

class Legal {
public:
    static constexpr const char* TERMS_SETTING = "termsOfUseUrl";
    static constexpr const char* PRIVACY_SETTING = "privacyPolicyUrl";

    // The page that would be opened for `countryCode`; "" for an empty code.
    static std::string TermsOfServiceUrl(std::string_view countryCode);
    static std::string PrivacyPolicyUrl(std::string_view countryCode);

    static void OpenTermsOfService(std::string_view countryCode);
    static void OpenPrivacyPolicy(std::string_view countryCode);
};

}  // namespace Corvane
