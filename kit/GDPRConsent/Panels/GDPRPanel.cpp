/*
 * Fills the consent panel from the provider's static texts and returns the user's two answers
 * through the callback kept by ShowPanel. The texts must therefore be in place before ShowPanel is
 * called. Nothing is answered until Accept runs; moving the switches alone reports nothing.
 */
#include "kit/GDPRConsent/Panels/GDPRPanel.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "kit/GDPRConsent/GDPRConsentProvider.h"
#include "kit/GDPRConsent/UI/GdprLinkButton.h"

namespace OvKit {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void GDPRPanel::ShowPanel(std::function<void(bool, bool)> onConsent) {
    _onConsent = std::move(onConsent);
    gameObject().SetActive(true);
    SetTexts();
}

void GDPRPanel::SetTexts() {
    const std::pair<Engine::Handle<Engine::Text>*, const char*> texts[] = {
        {&_textMain, "main_text"}, {&_textAnalytics, "analytics_text"}, {&_textAds, "ads_text"}};
    for (const auto& [text, name] : texts) {
        const std::optional<std::string> value = GDPRConsentProvider::GetString(name);
        // A text missing from the file leaves the label with what it already shows.
        if (Engine::Text* target = text->Get(); target && value) target->SetText(*value);
    }
    const std::optional<std::string> links = GDPRConsentProvider::GetString("links_to_partners");
    Engine::RectTransform* parent = _rectTransformParent.Get();
    if (!links || !parent || _buttonClickableTextPrefab.empty()) return;
    std::size_t start = 0;
    // The bound includes the size so that the text after the last line break is handled too.
    // "a\r\n\r\nb" gives the lines "a", "" and "b"; blank lines get a button as well, which keeps
    // the spacing between links.
    while (start <= links->size()) {
        std::size_t end = links->find('\n', start);
        if (end == std::string::npos) end = links->size();
        std::string line = links->substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (Engine::GameObject* copy = Engine::Instantiate(_buttonClickableTextPrefab, parent)) {
            if (GdprLinkButton* button = copy->GetComponentInChildren<GdprLinkButton>(true)) button->Initilize(line);
            copy->SetActive(true);
        }
        start = end + 1;
    }
}

void GDPRPanel::Accept() {
    // A switch that is not wired counts as a refusal.
    const bool analytics = _toggleAnalytics && _toggleAnalytics->IsOn();
    const bool ads = _toggleAds && _toggleAds->IsOn();
    Engine::Log::Info("ACCEPT {}  {}", TrueFalse(analytics), TrueFalse(ads));
    // The callback takes advertising first, then analytics; both are bool, so a swap would compile
    // unnoticed.
    if (_onConsent) _onConsent(ads, analytics);
    gameObject().SetActive(false);
}

void GDPRPanel::SetPage(int page) {
    // Kept in the provider, which adds the page to its consent event.
    GDPRConsentProvider::SetPageIndex(page);
    if (Engine::GameObject* main = _pageMain.Get()) main->SetActive(page == 0);
    if (Engine::GameObject* details = _pageDetails.Get()) details->SetActive(page != 0);
}

}  // namespace OvKit
