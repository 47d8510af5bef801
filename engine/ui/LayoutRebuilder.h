#pragma once

namespace Engine {

class RectTransform;

// The layout pass: content size fitters, then layout groups, parents before children, over
// the active objects of a subtree.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace Engine
