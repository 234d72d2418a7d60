/*
 * Sends touches and keys to a small screen holding a stick, a button and an input field, and
 * measures a label on its own. Pad assembles the screen and counts the button's taps and releases,
 * so a test can tell a control that reacted from one that was left alone.
 */
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/stick.h"
#include "support/journey.h"

namespace {

using namespace content;
using engine::TouchPhase;

struct Pad : engine::Behaviour {
    int taps = 0, releases = 0;
    engine::Handle<engine::Label> name;

    void tapped() { ++taps; }
    void released() { ++releases; }

    static Pad& open() {
        return *engine::assemble("Pad", [](Object& root) {
                    auto& pad = root.add<Pad>();
                    canvas(root, Layer::Header,
                           {
                               stack().size(200, 200).anchored(anchor::kBottomLeft).with<engine::Stick>(),
                               mainButton("OK")
                                   .anchored(anchor::kBottomRight)
                                   .onTap(pad, HANDLER(Pad, tapped))
                                   .onRelease(pad, HANDLER(Pad, released)),
                               inputField(4).width(200).as(pad.name),
                           });
                }).get<Pad>();
    }
};

using Widgets = Journey;

TEST_F(Widgets, EachFingerKeepsItsControlAndOneThatSlidesOffDoesNotTap) {
    launch([](Game& game) {
        const Pad& pad = Pad::open();
        game.touch(1, TouchPhase::Began, {100, 620});
        game.touch(1, TouchPhase::Moved, {1200, 620});
        game.touch(2, TouchPhase::Began, {1200, 690});
        game.touch(2, TouchPhase::Ended, {1200, 690});
        EXPECT_EQ(engine::stickAxes(), engine::Vec2(1, 0));
        game.touch(2, TouchPhase::Began, {1200, 690});
        // Ends away from the button, so it counts as a release but not a tap. Finger 1, lifted
        // over the button next, adds neither, because it belongs to the stick.
        game.touch(2, TouchPhase::Ended, {600, 100});
        game.touch(1, TouchPhase::Ended, {1200, 690});
        EXPECT_EQ(engine::stickAxes(), engine::Vec2(0, 0));
        EXPECT_EQ(pad.taps, 1);
        EXPECT_EQ(pad.releases, 2);
    });
}

TEST_F(Widgets, AnInputFieldAndADialogKeepKeysAndTouchesFromAButton) {
    launch([](Game& game) {
        const Pad& pad = Pad::open();
        const auto hit = [&](Key key) {
            engine::postKey(key, true);
            engine::postKey(key, false);
            game.runFrames(2);
        };
        game.tap("edit");
        game.type("Жора!");
        // The field takes four characters, so the exclamation mark was never entered and Backspace
        // removes the last letter. Characters are counted, not bytes: the Cyrillic letters take
        // two each.
        hit(Key::Backspace);
        // This Enter ends the editing; the next one reaches the button.
        hit(Key::Enter);
        EXPECT_EQ(pad.name->text(), "Жор");
        EXPECT_EQ(pad.taps, 0);
        hit(Key::Enter);
        EXPECT_EQ(pad.taps, 1);

        engine::assemble("Dialog", [](Object& root) { dialog(root, text("OK")); });
        // The dialog keeps the key from the button, so the tap count stays at 1.
        hit(Key::Enter);
        EXPECT_FALSE(playtest::findButton("tapped"));
        EXPECT_EQ(pad.taps, 1);
    });
}

TEST_F(Widgets, TextShrinksOrWrapsToFitAndSaysWhenItCannot) {
    launch([](Game&) {
        auto& label = engine::spawn("label").add<engine::Label>();
        label.setLiteral("Mannschaft auswählen 选择球队");
        const engine::Vec2 natural = label.naturalSize(1000);
        EXPECT_TRUE(label.fitsIn(natural * 0.7f));
        // Shrinking copes with 70 percent of the natural size but not with 40 percent of the
        // width, which needs wrapping.
        EXPECT_FALSE(label.fitsIn({natural.x * 0.4f, 200}));
        label.wraps = true;
        EXPECT_TRUE(label.fitsIn({natural.x * 0.4f, 200}));
        label.setLiteral("\U0001F9CC");
        EXPECT_FALSE(label.fitsIn(natural)) << "no font has that glyph";
    });
}

}  // namespace
