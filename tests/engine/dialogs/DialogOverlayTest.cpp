#include "engine/dialogs/DialogOverlay.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/dialogs/UiDialogView.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::DialogOverlay;
using Engine::DialogRequest;

class DialogOverlayTest : public ::testing::Test {
protected:
    DialogRequest Dialog(const std::string& name) {
        DialogRequest d;
        d.title = name;
        d.message = name + " message";
        d.buttons.push_back({"ok", [this, name] { answers.push_back(name + ":ok"); }});
        d.buttons.push_back({"no", [this, name] { answers.push_back(name + ":no"); }});
        d.onDismiss = [this, name] { answers.push_back(name + ":dismiss"); };
        return d;
    }
    Testing::EngineHarness engine;
    DialogOverlay& overlay = DialogOverlay::Current();
    std::vector<std::string> answers;
};

TEST_F(DialogOverlayTest, ShowsOneAtATimeInOrderAndAnswersOnTheNextFrame) {
    overlay.Show(Dialog("a"));
    overlay.Show(Dialog("b"));
    ASSERT_NE(overlay.CurrentDialog(), nullptr);
    EXPECT_EQ(overlay.CurrentDialog()->title, "a");
    EXPECT_EQ(overlay.WaitingCount(), 1u);

    EXPECT_TRUE(overlay.Press(1));
    EXPECT_TRUE(answers.empty()) << "answers come as a message, a frame later";
    EXPECT_EQ(overlay.CurrentDialog()->title, "b");
    engine.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"a:no"}));

    EXPECT_FALSE(overlay.Press(2)) << "no third button";
    EXPECT_TRUE(overlay.Dismiss());
    engine.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"a:no", "b:dismiss"}));
    EXPECT_EQ(overlay.CurrentDialog(), nullptr);
    EXPECT_FALSE(overlay.Dismiss());
}

TEST_F(DialogOverlayTest, RateButtonOpensTheStoreLinkFirst) {
    DialogRequest rate = Dialog("rate");
    rate.kind = Engine::DialogKind::Rate;
    rate.storeLink = "https://store.example/store/apps/details?id=x";
    overlay.Show(rate);
    overlay.Press(0);
    engine.Step();
    ASSERT_EQ(Engine::Application::OpenedUrls().size(), 1u);
    EXPECT_EQ(Engine::Application::OpenedUrls()[0], rate.storeLink);
    EXPECT_EQ(answers, (std::vector<std::string>{"rate:ok"}));
    overlay.Show(rate);
    overlay.Press(1);
    engine.Step();
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), 1u) << "only the rate button opens the store";
}

TEST_F(DialogOverlayTest, AFailingAnswerIsLoggedAndTheFrameGoesOn) {
    Testing::LogCapture log;
    DialogRequest d = Dialog("a");
    d.buttons[0].onClick = [] { throw std::runtime_error("boom"); };
    overlay.Show(d);
    overlay.Press(0);
    EXPECT_NO_THROW(engine.Step());
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(DialogOverlayTest, ProgressIndicatorShowsAndHides) {
    overlay.ShowProgress("Title", "Message");
    EXPECT_TRUE(overlay.IsProgressShown());
    EXPECT_EQ(overlay.ProgressTitle(), "Title");
    overlay.HideProgress();
    EXPECT_FALSE(overlay.IsProgressShown());
}

Engine::Transform* FindChild(Engine::Transform& root, const std::string& name) {
    for (Engine::Transform* child : root.Children()) {
        if (child->gameObject().Name() == name) return child;
        if (Engine::Transform* found = FindChild(*child, name)) return found;
    }
    return nullptr;
}

TEST_F(DialogOverlayTest, TheUiViewShowsTheButtonsInOrderAndTheyAnswer) {
    overlay.SetView(std::make_unique<Engine::UiDialogView>());
    overlay.Show(Dialog("a"));
    Engine::GameObject* root = nullptr;
    for (Engine::GameObject* object : engine.Runtime().PersistentScene().RootObjects())
        if (object->Name() == "NativeDialogs") root = object;
    ASSERT_NE(root, nullptr);
    Engine::Transform* second = FindChild(root->transform(), "Button1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(FindChild(*second, "Label")->gameObject().GetComponent<Engine::Text>()->GetText(), "no");
    EXPECT_EQ(FindChild(root->transform(), "Title")->gameObject().GetComponent<Engine::Text>()->GetText(), "a");
    second->gameObject().GetComponent<Engine::Button>()->Press();
    engine.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"a:no"}));
    EXPECT_FALSE(FindChild(root->transform(), "Shade")->gameObject().ActiveSelf());

    // The back key dismisses.
    overlay.Show(Dialog("b"));
    EXPECT_TRUE(FindChild(root->transform(), "Shade")->gameObject().ActiveSelf());
    Engine::InputSystem::Current().Scripted().Key(Engine::KeyCode::Escape);
    engine.StepFrames(3);
    EXPECT_EQ(answers, (std::vector<std::string>{"a:no", "b:dismiss"}));
}

}  // namespace
