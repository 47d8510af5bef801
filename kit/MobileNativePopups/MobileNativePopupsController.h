#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/dialogs/DialogRequest.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"

namespace Engine {
class Scene;
}

namespace OvKit {

// Lets tests put the kit's process-wide state back between them.
struct KitStateAccess;

// Shows the platform's native dialogs one at a time. A request made while a scene loads waits
// for the load to finish; one made while a dialog is on screen, or within TIME_DELAY seconds of
// unscaled time of the last show or hide, waits in a first-in first-out queue. The gap runs in
// unscaled time because the platform's dialogs are no part of the game: a dialog asked for while
// the game's clock stands still (the main menu holds it at 0) must still come up. Callbacks run on the
// main thread after the user's answer, exactly once per dialog; a request is never dropped.
class MobileNativePopupsController final : public SingletonMonoless<MobileNativePopupsController> {
    friend struct OvKit::KitStateAccess;
    friend class OvKit::SingletonMonoless<MobileNativePopupsController>;

public:
    struct NativePopupAction {
        std::string buttonText;
        std::function<void()> action;
    };

    // Seconds of unscaled time kept between dialogs.
    static constexpr float TIME_DELAY = 0.3f;
    // A dialog of this service is on screen (or closed less than TIME_DELAY ago).
    static bool isShowingNow() { return isShowingNow_; }

    void ShowMessage(const std::string& title, const std::string& message, const std::string& btText,
                     std::function<void()> onAction, std::function<void()> onDismiss);
    void ShowDialog(const std::string& title, const std::string& message, const std::string& btOne,
                    const std::string& btTwo, std::function<void()> onActionFirst, std::function<void()> onActionSecond,
                    std::function<void()> onDismiss);
    void ShowCustom(const std::string& title, const std::string& message, std::vector<NativePopupAction> actions,
                    std::function<void()> onDismiss);
    // Skips the scene-loading gate. The rate button opens appLink.
    void ShowRate(const std::string& title, const std::string& message, const std::string& btRate,
                  const std::string& btCancell, const std::string& btLater, std::function<void()> onRate,
                  std::function<void()> onCancelled, std::function<void()> onLater);

    void PreloaderShow();
    void PreloaderHide();
    void OnPreloaderTimeOut();

    // The app's page in the store.
    static std::string appLink();
    bool IsSceneNotLoading() const { return !isLoad; }
    std::size_t QueuedCount() const { return _msgQueue.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    MobileNativePopupsController() = default;

    // Shows the dialog at once, outside the queue and the gate, behind a progress indicator that
    // is hidden 3 s of game time later.
    void _Show(Engine::DialogRequest popup);
    void EnqueueMessage(std::function<void()> action);
    void CheckMessageQueue();
    void _OnHide();
    void ExecuteOnNotLoadindScene(std::function<void()> action);
    void _OnLoaded(Engine::Scene& scene);
    // The caller's callback, then the hide step (which runs even when the callback fails).
    std::function<void()> Answer(std::function<void()> callback, std::string logText);
    static void Log(const std::string& msg);

    std::deque<std::function<void()>> _msgQueue;
    std::unique_ptr<ConditionWaitActionQueue> queue;
    int prevSceneCount = 1;
    int sceneCount = 1;
    // Seconds of unscaled time.
    double timeShow = -1000.0;
    bool isLoad = false;
    bool subscribed_ = false;

    static inline bool isShowingNow_ = false;
};

}  // namespace OvKit
