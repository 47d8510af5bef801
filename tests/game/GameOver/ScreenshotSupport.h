#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "tests/game/GUIScripts/LayoutChecks.h"
#include "tests/game/support/GameHarness.h"

namespace Testing {

// Draws the next frame with the software renderer, writes it under screenshots/ in the test's
// build folder and checks that it shows more than a few colours.
inline void Picture(GameHarness& game, const std::string& file) {
    auto renderer = Engine::SdlRenderer::CreateSoftware(Engine::Screen::Width(), Engine::Screen::Height());
    ASSERT_NE(renderer, nullptr);
    Engine::RenderSystem& render = Engine::RenderSystem::Current();
    render.SetRenderer(renderer.get());
    game.Step();
    std::filesystem::create_directories("screenshots");
    const std::filesystem::path path = std::filesystem::path("screenshots") / file;
    EXPECT_TRUE(renderer->SavePng(path)) << path;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(renderer->ReadPixels(rgba));
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4 * 7)
        colours.insert(rgba[i] | (rgba[i + 1] << 8) | (rgba[i + 2] << 16));
    EXPECT_GT(colours.size(), 20u) << file << " looks blank";
    render.SetRenderer(nullptr);
}

// A picture (see Picture) whose screen on top is laid out as a player needs it (LayoutChecks;
// checkLayout false for pictures of what covers the game).
inline void Shoot(GameHarness& game, const std::string& file, bool checkLayout = true) {
    Picture(game, file);
    if (!checkLayout) return;
    SCOPED_TRACE(file);
    LayoutChecks::ExpectOpenScreenLaidOut();
}

}  // namespace Testing
