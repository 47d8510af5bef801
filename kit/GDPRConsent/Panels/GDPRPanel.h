#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace OvKit {

// The in-house provider's GDPR panel: the texts of the texts file, an advertising and an
// analytics switch, the partners' links (one link button per line) and an accept button.
// Scene data wires its parts; pages are switched by the scene's paging.
class GDPRPanel final : public Engine::Component {
public:
    Engine::Handle<Engine::Toggle> _toggleAnalytics;
    Engine::Handle<Engine::Toggle> _toggleAds;
    Engine::Handle<Engine::Text> _textMain;
    Engine::Handle<Engine::Text> _textAnalytics;
    Engine::Handle<Engine::Text> _textAds;
    // Nothing fills it.
    Engine::Handle<Engine::Text> _textLinks;
    // Where the link buttons go.
    Engine::Handle<Engine::RectTransform> _rectTransformParent;
    // The template path of one link button (a GdprLinkButton).
    std::string _buttonClickableTextPrefab;
    // Page objects switched by SetPage; scene data, may be empty.
    Engine::Handle<Engine::GameObject> _pageMain;
    Engine::Handle<Engine::GameObject> _pageDetails;

    // Keeps the callback (advertising, analytics), shows the panel and fills its texts.
    void ShowPanel(std::function<void(bool, bool)> onConsent);
    void SetTexts();
    // Bound to the accept button: answers with the switches and hides the panel.
    void Accept();
    // Bound to the paging: the page the user reached.
    void SetPage(int page);

private:
    std::function<void(bool, bool)> _onConsent;
};

}  // namespace OvKit
