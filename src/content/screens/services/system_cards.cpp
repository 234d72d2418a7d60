/*
 * The engine's system cards get their looks here: rating, question and message pop-ups, and house
 * adverts as a banner, a full-screen card and a video. Each builder adds a `SystemCard` to its
 * root, ties the card's fields to labels and panels, and sends the buttons to `accept`, `postpone`
 * or `dismiss`. The pop-ups share one frame and the two large adverts another, so the builders
 * differ mainly in their controls. All of them are drawn on the system layer.
 */
#include "content/art/logo.h"
#include "content/art/menu_art.h"
#include "content/art/trophies.h"
#include "content/screens/kit.h"
#include "engine/device/system_card.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"

namespace content {
namespace {

using namespace theme;
using engine::SystemCard;
using engine::Vec3;

constexpr std::string_view kSlogan = "Football with a bang!";

// It gives any button the same meaning, to dismiss the card, and returns the node for further
// chaining.
Node closes(Node node, SystemCard& card) {
    return node.onTap(card, HANDLER(SystemCard, dismiss));
}

// Pop-ups

/// It may come up over a running match, so it keeps to the top and blocks nothing around it.
void buildRating(Object& root) {
    auto& card = root.add<SystemCard>();
    BoxStyle look = kPanel;
    // The panel style is copied and both ends of its gradient made opaque, so that a match behind
    // it does not show through the text.
    look.top.a = look.bottom.a = 1;
    canvas(root, Layer::System, {
        row({
            icon("star", 56).colour(kGold),
            column({
                text().fontSize(32).as(card.title),
                paragraph().fontSize(kSmallText).colour(kSoftText).as(card.message),
            }).fillWidth(),
            button("Rate now", "", kGreenFace).onTap(card, HANDLER(SystemCard, accept)),
            button("Later", "", kSlateFace).minWidth(110).onTap(card, HANDLER(SystemCard, postpone)),
            closes(iconButton("close", kRedFace), card),
        }).width(860).gap(12).padding(20, 12).background(look).blocksTouches().anchored(anchor::kTop, {0, 96}),
    });
}

// The caller adds the card and passes it in, because its buttons need the card before this frame
// is built. The buttons appear in the order given.
void showPopUp(Object& root, SystemCard& card, std::vector<Node> buttons) {
    dialog(root, dialogPanel({
        title().as(card.title),
        paragraph().colour(kSoftText).as(card.message),
        row(std::move(buttons)).gap(kGap),
    }).width(580), Layer::System);
}

// Escape counts as No, so leaving the question with the key never accepts it.
void buildQuestion(Object& root) {
    auto& card = root.add<SystemCard>();
    showPopUp(root, card, {closes(button("No", "", kSlateFace).key(Key::Escape), card),
                           mainButton("Yes").onTap(card, HANDLER(SystemCard, accept))});
}

// A message has nothing to accept, so its one button and Escape both dismiss it.
void buildMessage(Object& root) {
    auto& card = root.add<SystemCard>();
    showPopUp(root, card, {closes(mainButton("OK").key(Key::Escape), card)});
}

// House adverts

Node advertMark() {
    return stack({text("Advert").fontSize(kSmallText)}).padding(14, 4).background(kPlate);
}

void buildBanner(Object& root) {
    auto& card = root.add<SystemCard>();
    // The strip and the body are siblings bound to separate fields, so each can be placed and
    // sized without moving the other. Only the body blocks touches.
    canvas(root, Layer::System, {
        stack().fillWidth().background({.top = kNight}).as(card.strip),
        row({picture(kLogoPicture, 140, 55), paragraph(kSlogan).fontSize(24).colour(kGold)})
            .gap(8).padding(14, 0).blocksTouches().as(card.body)
            .background({.top = rgb(0x2569d0), .bottom = rgb(0x123a8a), .radius = 12, .border = kSky}),
    });
}

Node feature(std::string_view art, std::string_view english, const BoxStyle& face) {
    // The fixed size keeps the three tiles equal, however long their texts are, and the text fills
    // what the picture leaves.
    return column({picture(art, 140, 140), paragraph(english).fontSize(24).fill()})
        .size(250, 220).padding(10).background(face);
}

/// Pops up after `delay` seconds, although the game is held.
Node entering(Node node, float delay) {
    // The node has scale zero until the delay is over, so it takes up its place in the row but
    // stays unseen. OutBack carries it slightly past full size before it settles.
    return node.with<engine::TweenScale>(Vec3{0}, Vec3{1},
        engine::TweenOptions{.seconds = 0.5f, .delay = delay, .ease = engine::Ease::OutBack, .unscaled = true});
}

/// `pace` is the seconds from one selling point to the next.
void showHouseCard(Object& root, float pace, std::vector<Node> controls) {
    // The tiles start at one, two and three times `pace`, and each takes half a second. At 0.1 the
    // last one is in place after 0.3 + 0.5 = 0.8 seconds, at 1 after 3.5. The controls come last
    // in a sheet that covers the whole screen, so their anchors refer to its edges. The canvas is
    // modal, unlike that of the banner or the rating.
    canvas(root, Layer::System, {
        backdrop(),
        column({
            picture(kLogoPicture, 640, 250),
            headline(kSlogan).fontSize(52),
            row({
                entering(feature(kWorldMapArt, "Conquer the world map", kTealFace), pace),
                entering(feature(kEmblemPicture, "Dodge the bombs", kRedFace), 2 * pace),
                entering(feature(kWorldCupTrophy, "Lift the cup", kPurpleFace), 3 * pace),
            }).gap(kMargin),
        }).gap(kMargin),
        advertMark().anchored(anchor::kTopLeft, {kMargin, kMargin}),
        stack(std::move(controls)).fill().padding(kMargin),
    }).modal = true;
}

void buildInterstitial(Object& root) {
    auto& card = root.add<SystemCard>();
    // The short pace brings the tiles in almost together, as this card can be closed from the
    // start.
    showHouseCard(root, 0.1f, {closes(closeButton().anchored(anchor::kTopRight, {-kMargin, kMargin}), card)});
}

// The controls come in two sets. While the video plays, the countdown, the Skip button and the
// progress bar show; "Continue" starts hidden and belongs to the finished state. Both buttons take
// Escape and both dismiss the card, so the two sets are meant to be shown in turn.
void buildVideo(Object& root) {
    auto& card = root.add<SystemCard>();
    showHouseCard(root, 1, {
        column({
            row({
                stack({literal("").fontSize(36).as(card.countdown)}).size(kTouchSize, kTouchSize)
                    .background({.top = kNight, .radius = kTouchSize, .border = kGold, .borderWidth = 4}),
                closes(button("Skip", "skip", kSlateFace).key(Key::Escape), card),
            }).gap(kGap).gravity(anchor::kRight).fillWidth(),
            spacer(),
            progressBar(kGold).as(card.progress),
        }).fill().as(card.whilePlaying),
        closes(mainButton("Continue", "check").key(Key::Escape), card)
            .anchored(anchor::kBottomRight, {-kMargin, -kMargin}).hidden().as(card.whenFinished),
    });
}

}  // namespace

// The names come from the engine, which looks the cards up by them; a card left out here would
// have no look.
void defineSystemCards() {
    namespace cards = engine::system_cards;
    engine::defineTemplate(cards::kRating, buildRating);
    engine::defineTemplate(cards::kQuestion, buildQuestion);
    engine::defineTemplate(cards::kMessage, buildMessage);
    engine::defineTemplate(cards::kBanner, buildBanner);
    engine::defineTemplate(cards::kInterstitial, buildInterstitial);
    engine::defineTemplate(cards::kVideo, buildVideo);
}

}  // namespace content
