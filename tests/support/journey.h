#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "playtest/driver.h"
#include "support/scratch_folder.h"

/// The running game as a test sees it.
class Game : public playtest::Driver {
public:
    using Driver::Driver;

    /// Waits for the button to come within reach, then taps it. If it never does, the error lists those that did.
    void press(std::string_view handler, std::string_view name = "");
    void waitForButton(std::string_view handler, std::string_view name = "");
    void waitForScene(std::string_view scene);
    /// Fails the test for each visible text that overflows or lacks a glyph.
    void expectTextsFit();
};

/// A test that plays the real game on one data folder, over as many launches as it likes.
class Journey : public testing::Test {
protected:
    Journey() { setup.dataFolder = folder.path(); }

    /// Starts the game at its splash in a process of its own, runs `play`, and quits. Nothing but the data folder
    /// carries over to the test or to the next launch. A crash, a reported fault or an untranslated text fails the
    /// test.
    void launch(const std::function<void(Game&)>& play);

    ScratchFolder folder;
    app::GameSetup setup;
    glm::ivec2 screenSize{1280, 720};
};
