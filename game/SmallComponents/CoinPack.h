#pragma once

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"

namespace Ricolith {

class CoinEffectSpawner;

enum class CoinsPackType { rewarded = 0 };

// The shop's coin-pack button: 20 coins for a rewarded video watched to the end.
class CoinPack final : public Engine::Component {
public:
    static constexpr int REWARD = 20;

    void Buy(CoinsPackType type);

    CoinsPackType _type = CoinsPackType::rewarded;

protected:
    void Awake() override;

private:
    void OnClick() { Buy(_type); }

    CoinEffectSpawner* effSpawner = nullptr;
    Engine::ScopedConnection clicks_;
};

}  // namespace Ricolith
