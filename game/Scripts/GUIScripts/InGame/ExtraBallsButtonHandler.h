#pragma once

#include <memory>

#include "game/Scripts/GUIScripts/InGame/FooterHandlers.h"
#include "game/Scripts/Settings/RangedRemoteValue.h"

namespace Ricolith {

class ExtraBallsView;
class ShootHandler;

// Extra balls for a rewarded video. The reward is paid into the ammunition in batches 0.075 s
// of game time apart, each with the plus-one sound; the button is dimmed while no rewarded video
// is loaded (checked about once a game second) and removed when the remote count is 0 or less.
class ExtraBallsButtonHandler final : public IExtraBallsButtonClickHandler {
public:
    // Game seconds between two checks of the rewarded video.
    static constexpr float CheckAdLoadedThreshold = 1.0f;
    static constexpr int MaxSoundsPlaySequentially = 5;

    ExtraBallsButtonHandler(ExtraBallsView* view, ShootHandler* shootHandler);

    void HandleButtonClick() override;
    void OnUpdate() override;
    void TryGiveRewardsSequentially();
    void UpdateButtonTransparency();
    void OnRewarded(bool rewarded);

    int RemainingRewards() const { return _remainingBallRewardsToGiveSequentially; }

private:
    RangedRemoteValue<int> _extraBallRewardRemoteCount;
    ExtraBallsView* _extraBallsView;
    ShootHandler* _shootHandler;
    bool _isVisible = false;
    int _remainingBallRewardsToGiveSequentially = 0;
    // Game seconds.
    double _nextSoundTime = 0.0;
    double _nextAdCheckTime = 0.0;
    bool _isTransparent = false;
    // Expires with the handler: an ad answer that comes later is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Ricolith
