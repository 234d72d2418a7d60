/*
 * Builds the knockout cup's bracket page, its match end screen and its prize dialog, and registers
 * the three builders under their template names. Each builder adds a career component to the root
 * and then lays out nodes bound to that component's fields and handlers, so the component has to
 * exist before the layout. The bracket page is also open to other callers, who hand in their own
 * bracket, flag scale and ready-wired back and next buttons.
 */
#include "content/screens/competitions/knockout.h"

#include "career/knockout/ko_final_dialogue_listener.h"
#include "career/knockout/tournament_post_match_summary.h"
#include "content/art/trophies.h"
#include "content/screens/competitions/pieces.h"
#include "engine/scene/scene.h"
#include "state/game_constants.h"

namespace content {
namespace {

using namespace theme;
using engine::Vec2;

constexpr int kRounds = GameConstants::suddenDeathTotalMatches;
constexpr Vec2 kTrophyCentre{455, 0};

/// The rounds run along the upper row and then along the lower one, towards the trophy.
Vec2 slotCentre(int slot) {
    // Needs an even number of rounds, at least two. With 8, slots 0 to 3 go above and 4 to 7
    // below; slot 5 lands at x = -490 + 214 * 1 = -276, y = 110. An odd count would wrap the last
    // card onto the first one of the lower row.
    constexpr int kPerRow = kRounds / 2;
    return {-490 + 214.0f * (slot % kPerRow), slot < kPerRow ? -110 : 110};
}

// The flag and its frame are laid out at their size divided by flagScale and then shrunk or
// enlarged by it: at 0.5 the flag is 224 wide in the layout and 112 on the screen. flagScale must
// not be zero. The frame is the flag's child, so it follows later changes of that scale too.
Node roundCard(KnockoutBracket& bracket, int round, float flagScale) {
    constexpr float kFlagWidth = 112;
    const auto rest = [flagScale](Object& crest) { crest.localScale = {flagScale, flagScale, 1}; };
    Node frame = picture(kFramePicture, 186 / flagScale, 190 / flagScale).colour(engine::kClear)
        .anchored(anchor::kCentre);
    // Later children lie in front, so the lock's shade dims the flag and the name, while the check
    // mark stays above the shade. Neither is hidden here: showing the right one is left to the
    // holder of the bracket.
    return stack({
        caption().then([round](Object& words) { words.get<engine::Label>()->setText("Round {}", round); })
            .anchored(anchor::kTop, {0, 10}),
        flag(kFlagWidth / flagScale).child(frame).then(rest).anchored(anchor::kCentre).as(bracket.flags),
        text().as(bracket.playerNames).anchored(anchor::kBottom, {0, -6}),
        stack({icon("lock", 30).colour(kSoftText).anchored(anchor::kBottomRight, {-10, -10})}).fill()
            .background({.top = kNight.withAlpha(0.45f), .radius = kBracketCard.radius}).as(bracket.locked),
        stack({icon("check", 28)}).size(48, 48).anchored(anchor::kTopRight, {14, -14}).as(bracket.beaten)
            .background({.top = kGreenFace.top, .bottom = kGreenFace.bottom, .radius = 24, .border = engine::kWhite}),
    }).size(168, 172).background(kBracketCard);
}

Node road(KnockoutBracket& bracket, float flagScale) {
    // The path leaves the upper row on the right, runs back between the rows at y = 0 and enters
    // the lower one from the left, ending at x = 455 - 60 = 395. These corners are fixed, so a new
    // spacing in slotCentre or another number of rounds needs new ones.
    const Vec2 corners[] = {slotCentre(0), {262, -110}, {262, 0}, {-594, 0}, {-594, 110}, {kTrophyCentre.x - 60, 110}};
    Node board = stack().background(kPanel);
    for (std::size_t i = 1; i < std::size(corners); ++i) board.child(bracketLine(corners[i - 1], corners[i]));
    // Cards come after the lines, to cover them, and in round order, because they all bind their
    // parts to the same members of the bracket.
    for (int slot = 0; slot < kRounds; ++slot) {
        board.child(placed(roundCard(bracket, slot + 1, flagScale), slotCentre(slot)));
    }
    return board.child(placed(column({
        stack({
            picture(kKnockoutTrophy, 300, 300),
            shiningTrophy(kKnockoutTrophy, 300).hidden().as(bracket.cup),
        }),
        titlePlate({caption("Prize"), coins(GameConstants::coinsToWinSuddenDeathTournament)}),
    }).gap(6), kTrophyCentre));
}

void buildBracket(Object& root) {
    auto& bracket = root.add<SuddenDeathTournamentScript>();
    knockoutBracketPage(root, bracket, 1,
                        backButton().onTap(bracket, HANDLER(SuddenDeathTournamentScript, backButtonClicked)),
                        mainButton("Next", "play")
                            .onTap(bracket, HANDLER(SuddenDeathTournamentScript, nextButtonClicked)));
}

void buildMatchEnd(Object& root) {
    cupMatchEnd(root, root.add<TournamentPostMatchSummary>(), {
        .competition = "Knockout",
        .trophyPath = kKnockoutTrophy,
        .replayPrice = GameConstants::coinsToRestartSuddenDeathMatch,
        .back = HANDLER(TournamentPostMatchSummary, QuitMatchButtonClicked),
        .replay = HANDLER(TournamentPostMatchSummary, restartButtonClicked),
        .next = HANDLER(TournamentPostMatchSummary, nextMatchButtonClicked),
    });
}

void buildFinalDialog(Object& root) {
    auto& prize = root.add<koFinalDialogueListener>();
    prizeDialog(root, prize, kKnockoutTrophy,
                mainButton("OK").onTap(prize, HANDLER(koFinalDialogueListener, okButtonClicked)),
                closeButton().onTap(prize, HANDLER(koFinalDialogueListener, closeButtonClicked)));
}

}  // namespace

void knockoutBracketPage(Object& root, KnockoutBracket& bracket, float flagScale, Node back, Node next) {
    page(root, {
        .back = back,
        .title = competitionTitle(kKnockoutTrophy, "Knockout"),
        .aside = titlePlate({caption("Teams knocked out"), text().colour(kGold).as(bracket.totalKOTeamsLabel)}),
        .body = road(bracket, flagScale),
        .actions = {titlePlate({icon("whistle").colour(kGold), text().as(bracket.message)}), spacer(), next},
    });
}

void defineKnockoutScreens() {
    engine::defineTemplate(templates::kKnockoutBracket, buildBracket);
    engine::defineTemplate(templates::kKnockoutMatchEnd, buildMatchEnd);
    engine::defineTemplate(templates::kKnockoutFinalDialog, buildFinalDialog);
}

}  // namespace content
