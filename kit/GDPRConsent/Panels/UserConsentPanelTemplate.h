#pragma once

namespace OvKit {

// The in-house provider's panels as a template: "UserConsentPanelHolder/UserConsentPanelHolder",
// an overlay canvas with the GDPR panel (a main page with the two switches, a partners page with
// the texts and the links) and the do-not-sell panel, both hidden; and
// "UserConsentPanelHolder/GdprLinkButton", one line of the partners' links.
class UserConsentPanelTemplate {
public:
    static constexpr const char* PATH = "UserConsentPanelHolder/UserConsentPanelHolder";
    static constexpr const char* LINK_BUTTON_PATH = "UserConsentPanelHolder/GdprLinkButton";
    static constexpr int SORTING_ORDER = 940;
    // Registers both unless templates of those paths exist already.
    static void EnsureRegistered();
};

}  // namespace OvKit
