#pragma once

namespace Engine {

// The keys the game reads. Escape doubles as the phone's back button.
enum class KeyCode {
    None = 0,
    Escape,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
};

inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::Alpha9) + 1;

}  // namespace Engine
