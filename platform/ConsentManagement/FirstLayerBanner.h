#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "platform/ConsentManagement/ConsentRecords.h"

namespace Platform::ConsentManagement {

struct Ruleset;

// The user's choices as the first layer shows them.
struct BannerChoices {
    // By service template id.
    std::map<std::string, bool> services;
    // By vendor id.
    std::map<int, bool> vendors;
    bool doNotSell = false;
};

// The consent platform's first layer drawn in the game: a sheet at the bottom of the screen's safe
// area over a shade that takes every pointer, with the ruleset's title and message, a scrolling
// list of the do-not-sell switch, the services (essential ones locked on) and the vendors, and
// three buttons of equal weight: deny all, save choices, accept all. It lives on an overlay canvas
// kept across scene loads and destroys itself once answered.
class FirstLayerBanner final : public Engine::Component {
public:
    static constexpr int SORTING_ORDER = 950;
    using Answer = std::function<void(UserInteraction, const BannerChoices&)>;

    // Builds the banner in the persistent scene. onAnswer runs once, inside the button's click.
    static FirstLayerBanner& Open(const Ruleset& ruleset, const BannerChoices& shown, Answer onAnswer);

    void AcceptAll();
    void DenyAll();
    // The switches as they stand.
    void Save();
    // Removes the banner without an answer.
    void Close();

    BannerChoices Current() const;
    // Null when there is no such row.
    Engine::Toggle* ServiceToggle(const std::string& templateId) const;
    Engine::Toggle* VendorToggle(int vendorId) const;
    Engine::Toggle* DoNotSellToggle() const { return doNotSell_.Get(); }
    Engine::Button* AcceptAllButton() const { return acceptAll_.Get(); }
    Engine::Button* DenyAllButton() const { return denyAll_.Get(); }
    Engine::Button* SaveButton() const { return save_.Get(); }

private:
    void Finish(UserInteraction interaction, const BannerChoices& choices);

    Answer onAnswer_;
    bool answered_ = false;
    std::map<std::string, Engine::Handle<Engine::Toggle>> services_;
    std::map<int, Engine::Handle<Engine::Toggle>> vendors_;
    Engine::Handle<Engine::Toggle> doNotSell_;
    Engine::Handle<Engine::Button> acceptAll_;
    Engine::Handle<Engine::Button> denyAll_;
    Engine::Handle<Engine::Button> save_;
};

}  // namespace Platform::ConsentManagement
