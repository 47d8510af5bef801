/*
 * Builds the rewards objects in a given scene and wires their fields by hand, giving tests direct
 * pointers to the parts they press or read. All the work happens in the constructor: objects are
 * created under inactive roots, components are added and linked, and only then are the roots
 * activated. The struct does not own what it builds; the objects belong to the engine's scene and
 * outlive it unless a test destroys them.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/Base/Animations/KR_UiAnim_PopUp.h"
#include "rewards/Base/Animations/KR_Ui_BlockAnimation.h"
#include "rewards/CoinBooster/KR_CoinBooster.h"
#include "rewards/CoinBooster/PopUp/KR_BoosterPopUp.h"
#include "rewards/CoinBooster/Views/KR_BoosterTextUpdater.h"
#include "rewards/CoinBooster/Views/KR_BoosterViewsUpdater.h"
#include "rewards/Experiments/Data/EndPointSource.h"
#include "rewards/Logo/Animations/KR_UI_LogoText.h"
#include "rewards/Logo/KR_LogoButton.h"

namespace Testing {

// The add-on's objects as a scene wires them, small: a logo (pop-up panel, text, button), the
// coin booster with its views updater and text updater, the offer with its buttons, and the
// confirmation. Built inactive and switched on logo first, as a saved scene loads.
struct AddOnScene {
    struct Options {
        // Used instead of a request when set.
        std::string forcedResponse;
        // Handed to the booster together with the forced response and the source; none of the
        // three has an effect when withBooster is false.
        bool applyForcedResponse = true;
        Kindral::Experimentes::EndPointSource source = Kindral::Experimentes::EndPointSource::FromFirebase;
        // When false, the booster object is still created but stays without components. The
        // members booster, views, boosterText and confirmation then remain null, and the offer is
        // not linked to any booster.
        bool withBooster = true;
    };

    // Creating the object with a RectTransform is what makes the static_cast below valid, since
    // that component is then the object's transform. Tests pass nullptr as parent for an object
    // that stands on its own.
    static Engine::RectTransform& Rect(Engine::Scene& scene, const char* name, Engine::Transform* parent) {
        Engine::GameObject& o = scene.CreateObjectWith<Engine::RectTransform>(name, parent);
        return static_cast<Engine::RectTransform&>(o.transform());
    }

    AddOnScene(Engine::Scene& scene, const Options& options) {
        using namespace Kindral;
        Engine::GameObject& canvasObject = scene.CreateObjectWith<Engine::RectTransform>("Canvas");
        // Must come before any child is added. Everything under an inactive canvas stays asleep,
        // so no component starts while the pointers it needs are still unset.
        canvasObject.SetActive(false);
        Engine::AddOverlayCanvas(canvasObject);
        Engine::Transform* canvas = &canvasObject.transform();

        Engine::RectTransform& mainView = Rect(scene, "Logo", canvas);
        // The opener lives on the main view but animates the child panel, so the object that
        // carries the logic is not the one being faded and scaled.
        opener = &mainView.gameObject().AddComponent<Animations::KR_UiAnim_PopUp>();
        Engine::RectTransform& panel = Rect(scene, "Panel", &mainView);
        opener->_panelCanvas = &panel.gameObject().AddComponent<Engine::CanvasGroup>();
        opener->_target = &panel;
        button = &panel.gameObject().AddComponent<Engine::Button>();
        Engine::RectTransform& textRect = Rect(scene, "LogoText", &panel);
        logoText = &textRect.gameObject().AddComponent<KRLogo::KR_UI_LogoText>();
        logoText->_canvas = &textRect.gameObject().AddComponent<Engine::CanvasGroup>();
        logoText->_text = &Rect(scene, "Text", &textRect).gameObject().AddComponent<Engine::Text>();
        logo = &mainView.gameObject().AddComponent<KRLogo::KR_LogoButton>();
        logo->_logoText = logoText;
        logo->_openerAnimation = opener;
        logo->_button = button;
        logo->_mainView = &mainView;

        Engine::RectTransform& host = Rect(scene, "Offer", canvas);
        popUp = &host.gameObject().AddComponent<KR_BoosterPopUp>();
        auto& offerAnim = host.gameObject().AddComponent<Animations::KR_UiAnim_PopUp>();
        Engine::RectTransform& root = Rect(scene, "PopupRoot", &host);
        Engine::RectTransform& offerPanel = Rect(scene, "OfferPanel", &root);
        // Switched off on its own, so activating the canvas at the end does not show the offer; it
        // stays hidden until something opens it.
        offerPanel.gameObject().SetActive(false);
        offerAnim._panelCanvas = &offerPanel.gameObject().AddComponent<Engine::CanvasGroup>();
        offerAnim._target = &offerPanel;
        confirm = &Rect(scene, "Confirm", &offerPanel).gameObject().AddComponent<Engine::Button>();
        deny = &Rect(scene, "Deny", &offerPanel).gameObject().AddComponent<Engine::Button>();
        popUp->_popupRoot = &root.gameObject();
        popUp->_popupConfirm = confirm;
        popUp->_popupDeny = deny;
        popUp->_anim = &offerAnim;

        // Created outside the canvas, so the canvas being inactive does not hold it back and it
        // needs its own switch.
        boosterObject = &scene.CreateObject("Booster");
        boosterObject->SetActive(false);
        if (options.withBooster) {
            booster = &boosterObject->AddComponent<KR_CoinBooster>();
            booster->_endPointSource = options.source;
            booster->_forcedResponse = options.forcedResponse;
            booster->_applyForcedResponse = options.applyForcedResponse;
            views = &boosterObject->AddComponent<KR_BoosterViewsUpdater>();
            auto& text = boosterObject->AddComponent<KR_BoosterTextUpdater>();
            Engine::RectTransform& timeRect = Rect(scene, "BoosterTime", canvas);
            boosterText = &timeRect.gameObject().AddComponent<KRLogo::KR_UI_LogoText>();
            boosterText->_text = &Rect(scene, "Text", &timeRect).gameObject().AddComponent<Engine::Text>();
            text._animText = boosterText;
            confirmation = &boosterObject->AddComponent<KR_Ui_BlockAnimation>();
            confirmation->_uiAnimationRoot = &Rect(scene, "Confirmation", canvas).gameObject();
            // The links run both ways: views and pop-up point at the booster, and the booster
            // points at them. Neither order of creation could satisfy both sides, which is why the
            // object stays inactive until all are set.
            views->_coins = booster;
            booster->_viewUpdater = views;
            booster->_boosterPopUp = popUp;
            booster->_confirmAnimation = confirmation;
            popUp->_coins = booster;
            // The pop-up and the booster share one confirmation animation, so a test can watch it
            // in one place whichever of them plays it.
            popUp->_confirmAnimation = confirmation;
        }
        // The offer, the booster's time text and the confirmation root hang under the canvas too,
        // so they are already awake when the booster starts on the next line.
        canvasObject.SetActive(true);
        boosterObject->SetActive(true);
    }

    // Reads the text component directly, so it gives what is displayed now and needs the logo's
    // objects to be still alive.
    std::string LogoTextShown() const { return logoText->_text->GetText(); }

    // Plain pointers into the scene. They dangle once the objects are destroyed, so a test that
    // destroys them should drop this struct as well.
    Kindral::KRLogo::KR_LogoButton* logo = nullptr;
    Kindral::Animations::KR_UiAnim_PopUp* opener = nullptr;
    Kindral::KRLogo::KR_UI_LogoText* logoText = nullptr;
    Engine::Button* button = nullptr;
    Kindral::KR_BoosterPopUp* popUp = nullptr;
    Engine::Button* confirm = nullptr;
    Engine::Button* deny = nullptr;
    Engine::GameObject* boosterObject = nullptr;
    Kindral::KR_CoinBooster* booster = nullptr;
    Kindral::KR_BoosterViewsUpdater* views = nullptr;
    Kindral::KRLogo::KR_UI_LogoText* boosterText = nullptr;
    Kindral::KR_Ui_BlockAnimation* confirmation = nullptr;
};

}  // namespace Testing
