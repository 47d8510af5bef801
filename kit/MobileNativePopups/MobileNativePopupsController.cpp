/*
 * Queues native dialogs so that one follows another with a pause between them. ShowMessage,
 * ShowDialog and ShowCustom first pass ExecuteOnNotLoadindScene, which holds them back during a
 * scene load; ShowRate goes straight to EnqueueMessage. There the request is shown at once or put
 * in _msgQueue. The dialog's answer runs the caller's callback and then _OnHide, which after
 * TIME_DELAY clears isShowingNow_ and lets CheckMessageQueue start the next one. A dialog whose
 * answer does not reach _OnHide would hold up the queue for good.
 */
#include "kit/MobileNativePopups/MobileNativePopupsController.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/dialogs/DialogOverlay.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Utils/StoreLinks.h"

namespace OvKit {
std::string MobileNativePopupsController::appLink() { return StoreLinks::AppPage(Engine::Application::Identifier()); }

void MobileNativePopupsController::Awake() {
    SingletonMonoless::Awake();
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) {
        runtime->Scenes().AddSceneLoaded(
            Engine::Delegate<void(Engine::Scene&)>::Bind<&MobileNativePopupsController::_OnLoaded>(this));
        // Remembered so that OnDestroy removes the handler only if it was added; there may be no
        // runtime at this point.
        subscribed_ = true;
    }
}

void MobileNativePopupsController::OnDestroy() {
    SingletonMonoless::OnDestroy();
    if (!subscribed_) return;
    subscribed_ = false;
    // The runtime may already be gone at shutdown, and then there is nothing to unsubscribe from.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        runtime->Scenes().RemoveSceneLoaded(
            Engine::Delegate<void(Engine::Scene&)>::Bind<&MobileNativePopupsController::_OnLoaded>(this));
}

void MobileNativePopupsController::Update() {
    SingletonMonoless::Update();
    // A scene being loaded counts as loaded until it replaces the active one.
    sceneCount = 1 + (Engine::Runtime::Current().Scenes().IsLoading() ? 1 : 0);
    if (sceneCount != prevSceneCount) {
        // Only a rise, from 1 to 2, marks the start of a load. The fall back to 1 does not clear
        // isLoad; _OnLoaded does that when the scene reports that it is loaded.
        if (sceneCount > prevSceneCount) isLoad = true;
        prevSceneCount = sceneCount;
    }
}

void MobileNativePopupsController::_OnLoaded(Engine::Scene&) { isLoad = false; }

void MobileNativePopupsController::ExecuteOnNotLoadindScene(std::function<void()> action) {
    // Created on the first request; the condition reads isLoad through IsSceneNotLoading, so
    // waiting requests depend on _OnLoaded clearing it.
    if (!queue) queue = std::make_unique<ConditionWaitActionQueue>([this] { return IsSceneNotLoading(); }, 0.0f);
    queue->InvokeOnReady(std::move(action));
}

// Wraps a dialog's answer. isShowingNow_ is still true while the callback runs, so a dialog that
// reaches EnqueueMessage from within it is queued and follows this one. An empty callback is
// passed over, but the hide step still runs.
std::function<void()> MobileNativePopupsController::Answer(std::function<void()> callback, std::string logText) {
    return [this, callback = std::move(callback), logText = std::move(logText)] {
        if (callback) {
            if (!logText.empty()) Log(logText);
            // An exception that left this function would skip _OnHide; isShowingNow_ would stay
            // true and the queued dialogs would not appear.
            try {
                callback();
            } catch (const std::exception& e) {
                Engine::Log::Error("[NativePopup]: a dialog callback failed: {}", e.what());
            } catch (...) {
                Engine::Log::Error("[NativePopup]: a dialog callback failed");
            }
        }
        _OnHide();
    };
}

void MobileNativePopupsController::ShowMessage(const std::string& title, const std::string& message,
                                               const std::string& btText, std::function<void()> onAction,
                                               std::function<void()> onDismiss) {
    // Both lambdas copy their arguments, because they may run long after the caller's strings are
    // gone. The load gate is the outer step, so a request waiting for a scene does not yet take a
    // place in _msgQueue.
    ExecuteOnNotLoadindScene([=, this] {
        EnqueueMessage([=, this] {
            Log("ShowMessage");
            Engine::DialogRequest dialog;
            dialog.title = title;
            dialog.message = message;
            dialog.buttons.push_back({btText, Answer(onAction, "Callback OnAction with text::" + message)});
            dialog.onDismiss = Answer(onDismiss, "Callback OnDismiss with text::" + message);
            Engine::DialogOverlay::Current().Show(std::move(dialog));
        });
    });
}

void MobileNativePopupsController::ShowDialog(const std::string& title, const std::string& message,
                                              const std::string& btOne, const std::string& btTwo,
                                              std::function<void()> onActionFirst, std::function<void()> onActionSecond,
                                              std::function<void()> onDismiss) {
    ExecuteOnNotLoadindScene([=, this] {
        EnqueueMessage([=, this] {
            Log("ShowDialog");
            Engine::DialogRequest dialog;
            dialog.title = title;
            dialog.message = message;
            dialog.buttons.push_back({btOne, Answer(onActionFirst, {})});
            dialog.buttons.push_back({btTwo, Answer(onActionSecond, {})});
            dialog.onDismiss = Answer(onDismiss, {});
            Engine::DialogOverlay::Current().Show(std::move(dialog));
        });
    });
}

void MobileNativePopupsController::ShowCustom(const std::string& title, const std::string& message,
                                              std::vector<NativePopupAction> actions, std::function<void()> onDismiss) {
    ExecuteOnNotLoadindScene([=, this] {
        EnqueueMessage([=, this] {
            Log("ShowCustom");
            Engine::DialogRequest dialog;
            dialog.title = title;
            dialog.message = message;
            // Buttons keep the order of actions, and each gets its own wrapper, so whichever is
            // pressed leads to _OnHide.
            for (const auto& action : actions) dialog.buttons.push_back({action.buttonText, Answer(action.action, {})});
            dialog.onDismiss = Answer(onDismiss, {});
            Engine::DialogOverlay::Current().Show(std::move(dialog));
        });
    });
}

void MobileNativePopupsController::ShowRate(const std::string& title, const std::string& message,
                                            const std::string& btRate, const std::string& btCancell,
                                            const std::string& btLater, std::function<void()> onRate,
                                            std::function<void()> onCancelled, std::function<void()> onLater) {
    EnqueueMessage([=, this] {
        Engine::DialogRequest dialog;
        dialog.kind = Engine::DialogKind::Rate;
        dialog.title = title;
        dialog.message = message;
        dialog.storeLink = appLink();
        dialog.buttons.push_back({btRate, Answer(onRate, {})});
        dialog.buttons.push_back({btCancell, Answer(onCancelled, {})});
        dialog.buttons.push_back({btLater, Answer(onLater, {})});
        // The caller has no dismiss callback here, so the handler is written out to log the event;
        // it must still call _OnHide to release the queue.
        dialog.onDismiss = [this] {
            Log("Rate us dialog dismissed!");
            _OnHide();
        };
        Engine::DialogOverlay::Current().Show(std::move(dialog));
    });
}

void MobileNativePopupsController::PreloaderShow() { Engine::DialogOverlay::Current().ShowProgress("Title", "Message"); }
void MobileNativePopupsController::PreloaderHide() { Engine::DialogOverlay::Current().HideProgress(); }
void MobileNativePopupsController::OnPreloaderTimeOut() { PreloaderHide(); }

void MobileNativePopupsController::_Show(Engine::DialogRequest popup) {
    PreloaderShow();
    Engine::DialogOverlay::Current().Show(std::move(popup));
    Coroutines::ActionDelayed([this] { OnPreloaderTimeOut(); }, 3.0f);
}

void MobileNativePopupsController::EnqueueMessage(std::function<void()> action) {
    if (isShowingNow_) {
        Log("While Enq isShowingNow");
        _msgQueue.push_back(std::move(action));
        return;
    }
    const double now = Engine::Time::UnscaledTime();
    // timeShow starts at -1000, so the first request passes even at time 0.
    if (now - timeShow > TIME_DELAY) {
        // Set before action() runs, so that a request made from inside it is queued instead of
        // opening a second dialog.
        isShowingNow_ = true;
        timeShow = now;
        action();
        return;
    }
    // Nothing is showing, yet the pause is not over. No timer is needed here: the check that
    // followed the last hide found the same and has scheduled another, which will pick up this
    // request.
    _msgQueue.push_back(std::move(action));
}

void MobileNativePopupsController::_OnHide() {
    // The pause is counted anew from the hide, and the flag stays set until it ends. For a dialog
    // shown at 10.0 s and answered at 14.0 s, requests are queued until about 14.3 s.
    timeShow = Engine::Time::UnscaledTime();
    Coroutines::ActionDelayed(
        [this] {
            isShowingNow_ = false;
            CheckMessageQueue();
        },
        TIME_DELAY, Engine::Clock::Unscaled);
}

void MobileNativePopupsController::CheckMessageQueue() {
    if (isShowingNow_) {
        Log("Popup is showing now");
        // EnqueueMessage may have shown a dialog directly since this check was scheduled, so the
        // check tries again later.
        Coroutines::ActionDelayed([this] { CheckMessageQueue(); }, TIME_DELAY, Engine::Clock::Unscaled);
        return;
    }
    const double sinceShow = Engine::Time::UnscaledTime() - timeShow;
    // Must come before the test for an empty queue: a further check is then scheduled even when
    // nothing waits yet, and EnqueueMessage relies on it for requests that arrive during the
    // pause.
    if (sinceShow <= TIME_DELAY) {
        Log("Throttle");
        Coroutines::ActionDelayed([this] { CheckMessageQueue(); }, static_cast<float>(sinceShow + 0.1),
                                  Engine::Clock::Unscaled);
        return;
    }
    if (_msgQueue.empty()) return;
    // Taken off the queue before it runs, so the same request cannot be started twice; the flag
    // and the time are set first for the same reason as in EnqueueMessage.
    auto action = std::move(_msgQueue.front());
    _msgQueue.pop_front();
    isShowingNow_ = true;
    timeShow = Engine::Time::UnscaledTime();
    action();
}

void MobileNativePopupsController::Log(const std::string& msg) { OvLogger::Log("[NativePopup]: " + msg, false, false); }

}  // namespace OvKit
