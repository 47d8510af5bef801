#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Ricolith::Scripts {

// The weighted random pick: weights are relative, not percentages. One draw from the engine's
// shared generator per pick; the items are walked by weight, ascending (equal weights keep their
// order). T{} when every weight is 0.
template <class T>
class ItemPicker {
public:
    static T Pick(std::vector<std::pair<T, int>> itemsAndTheirProbabilities) {
        long long total = 0;
        for (const auto& p : itemsAndTheirProbabilities) total += p.second;
        if (total <= 0) return T{};
        const int r = Engine::Random::Range(0, static_cast<int>(total));
        std::stable_sort(itemsAndTheirProbabilities.begin(), itemsAndTheirProbabilities.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        long long sum = 0;
        for (const auto& p : itemsAndTheirProbabilities) {
            sum += p.second;
            if (r < sum) return p.first;
        }
        return T{};
    }
};

}  // namespace Ricolith::Scripts
