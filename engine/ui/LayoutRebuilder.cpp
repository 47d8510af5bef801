/*
 * Walks a subtree depth first, running the enabled fitters of an object before its enabled groups,
 * so that a group places children inside the fitted rectangle. An inactive or dying object ends
 * the walk for its whole branch.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

void Visit(Transform& node) {
    GameObject& go = node.gameObject();
    if (!go.ActiveInHierarchy() || go.IsDestroying()) return;
    for (ContentSizeFitter* fitter : go.GetComponents<ContentSizeFitter>())
        if (fitter->Enabled()) fitter->Fit();
    for (LayoutGroup* group : go.GetComponents<LayoutGroup>())
        if (group->Enabled()) group->SetLayout();
    // Copied, so the loop does not depend on the node's own list while the components below run.
    const std::vector<Transform*> children = node.Children();
    for (Transform* child : children) Visit(*child);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Visit(root); }

}  // namespace Engine
