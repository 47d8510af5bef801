#pragma once

#include <memory>

#include "engine/core/MulticastEvent.h"
#include "engine/routines/Routine.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "kit/RateUsPopup/IRateUs.h"
#include "kit/RateUsPopup/RateUsLogger.h"

namespace OvKit {

// Lets tests put the kit's process-wide state back between them.
struct KitStateAccess;

struct RateUsPopupControllerSettings;

// The rate-us service: a facade over the platform's prompt rules (RateUsAndroid here). Its
// operations other than IsReady are used after the service's Start, from the game's screens.
class RateUsPopupController final : public SingletonMonoless<RateUsPopupController> {
    friend struct OvKit::KitStateAccess;
    friend class OvKit::SingletonMonoless<RateUsPopupController>;

public:
    // Raised as the callback of every prompt that is shown.
    Engine::MulticastEvent<> onDialogShow;

    void ShowReviewNow();
    // delay: seconds of game time.
    void ShowReviewCheck(bool isAddEvent, float delay);
    void OpenStore();
    void AddEventCounter();
    bool IsReady() const;
    void OnFirebaseUpdated();

    static const RateUsPopupControllerSettings& _settings();
    IRateUs* Implementation() { return _rateUs.get(); }

protected:
    void Start() override;

private:
    RateUsPopupController() = default;
    // The listeners of onDialogShow as they are now.
    std::function<void()> DialogShowCallback() const;
    static Engine::Routine TriggerOnStart(RateUsPopupController* self);

    std::unique_ptr<IRateUs> _rateUs;
    std::unique_ptr<RateUsLogger> _logger;
    static inline bool _isReviewAlreadyTriggeredOnStart = false;
};

}  // namespace OvKit
