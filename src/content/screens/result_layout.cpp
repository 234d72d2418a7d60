/*
 * The end-of-match screen is assembled here from fixed parts and the parts a caller supplies. A
 * card holds the subtitle, the score and a lower row with optional details and the reward; the
 * verdict banner hangs over its top edge and the actions stand below. Every changing label, crest
 * and banner is tied to a field of `MatchResultScreen`, which must exist before the layout is
 * built.
 */
#include "content/screens/result_layout.h"

#include "engine/ui/tween_components.h"

namespace content {
namespace {

using namespace theme;
using engine::Handle;
using engine::TweenOptions;
using engine::Vec3;

constexpr float kCardWidth = 940;

// `face` is a copy, so the new radius and lip do not alter the shared theme style. The bottom
// padding equals the lip, 7, which centres the text on the raised face. The tween is unscaled and
// so plays even when game time is stopped.
Node banner(std::string_view verdict, BoxStyle face, std::string_view iconName) {
    face.radius = 28;
    face.lip = 7;
    return row({icon(iconName, 52), headline(verdict), icon(iconName, 52)})
        .gap(26).height(104).minWidth(520).padding(40, 0, 40, face.lip).background(face)
        .with<engine::TweenScale>(Vec3{0.3f}, Vec3{1},
                                  TweenOptions{.seconds = 0.5f, .ease = engine::Ease::OutBack, .unscaled = true});
}

Node side(Handle<engine::Image>& crest, Handle<engine::Label>& name) {
    return column({flag(168).as(crest), title().fontSize(36).as(name)}).gap(6).fillWidth();
}

Node scoreLine(MatchResultScreen& screen) {
    return row({
        side(screen.team1flag, screen.team1Name),
        well({headline().fontSize(112).as(screen.goalLabel)}).size(300, 150),
        side(screen.team2flag, screen.team2Name),
    }).gap(kGap).fillWidth();
}

Node reward(MatchResultScreen& screen) {
    return well({text().colour(kSoftText).as(screen.bonusLabel), coins(0, 52).as(screen.coinLabel)})
        .gap(0).width(300).fillHeight();
}

}  // namespace

void resultScreen(Object& root, MatchResultScreen& screen, ResultLayout parts) {
    Node lowerHalf = row().gap(kGap).fillWidth();
    // Details go in before the reward and therefore stand to its left. Without them the row holds
    // the reward alone.
    if (parts.details) lowerHalf.child(well({*parts.details}).padding(20, 12).fill());
    lowerHalf.child(reward(screen));

    Node card = panel({parts.subtitle, scoreLine(screen), lowerHalf}).width(kCardWidth).gap(10).padding(24, 60, 24, 22);
    // The three verdicts lie on top of one another, so just one should show at a time. Victory
    // starts visible and the other two hidden.
    Node verdicts = stack({
        stack({sunburst(460), banner("Victory", kGoldFace, "star")}).as(screen.victoryBanner),
        banner("Draw", kBlueFace, "ball").hidden().as(screen.drawBanner),
        banner("Defeat", kRedFace, "whistle").hidden().as(screen.defeatBanner),
    });
    // The offset lifts the verdicts 52 above the card's top edge, while the card's top padding of
    // 60 keeps the subtitle clear of the part that overlaps.
    card.child(verdicts.anchored(anchor::kTop, {0, -52}));

    // The top padding of 52 matches the lift of the verdicts, so the raised part counts as part of
    // the sheet when the dialog places it.
    Node sheet = column({card, row(std::move(parts.actions)).gap(kGap)}).gap(kGap + 4).padding(0, 52, 0, 0);
    dialog(root, sheet, Layer::Screen);
}

}  // namespace content
