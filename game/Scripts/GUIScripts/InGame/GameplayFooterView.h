#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Ricolith {

class ExtraBallsView;
class IExtraBallsButtonClickHandler;
class IReturnBallsClickHandler;
class IUndoButtonClickHandler;
class ReturnBallsButtonView;
class UndoButtonView;

// Below the play field: return balls, undo (rewarded) and extra balls (rewarded). Forwards
// clicks, frame ticks and show/hide to the handlers it makes in Init.
class GameplayFooterView final : public Engine::Component {
public:
    GameplayFooterView();
    ~GameplayFooterView() override;

    void Init();
    void OnReturnBallsButtonClicked();
    void OnUndoButtonClicked();
    void OnExtraBallsButtonClicked();

    IReturnBallsClickHandler* ReturnBallsClickHandler() const { return _returnBallsClickHandler.get(); }
    IExtraBallsButtonClickHandler* ExtraBallsClickHandler() const { return _extraBallsButtonClickHandler.get(); }

    // Scene data.
    ReturnBallsButtonView* _returnBallsButtonView = nullptr;
    UndoButtonView* _undoButtonView = nullptr;
    ExtraBallsView* _extraBallsView = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subscribe(bool add);

    std::unique_ptr<IReturnBallsClickHandler> _returnBallsClickHandler;
    std::unique_ptr<IUndoButtonClickHandler> _undoButtonClickHandler;
    std::unique_ptr<IExtraBallsButtonClickHandler> _extraBallsButtonClickHandler;
};

}  // namespace Ricolith
