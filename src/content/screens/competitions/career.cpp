/*
 * Describes two career screens, the hub of competitions and the progress tracker, as trees of
 * nodes. Each builder first adds its listener to the root, then ties nodes to that listener: some
 * are stored in its fields, and taps call its handlers. Names, fees and prizes are set here, while
 * progress and totals are left to the components that hold the labels and bars.
 */
#include "career/competitions/career_menu_listener.h"
#include "career/progress/player_achievements_menu.h"
#include "career/progress/player_progress_submenu_manager.h"
#include "content/art/trophies.h"
#include "content/screens/competitions/pieces.h"
#include "content/sound/sounds.h"
#include "engine/scene/scene.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using namespace theme;

// Filled by position in buildHub. Fee and prize are both plain integers, so the compiler does not
// notice if they are swapped.
struct CompetitionTile {
    std::string_view name, summary, trophy;
    BoxStyle face;
    int fee, prize;
};

/// Once the competition is unlocked, `progress` covers its fee.
Node competitionTile(CompetitionTile tile, Node progress) {
    // The tile is a copy, so the corners can be changed without touching the theme's face.
    tile.face.radius = kPanel.radius;
    constexpr BoxStyle kStrip{.top = rgb(0x10285a), .radius = 16};
    // The last strip stacks the progress over the entry fee. Both fill the same space with the
    // same background, so a visible progress row hides the fee completely, and hiding that row
    // brings the fee back.
    return column({
        stack({sunburst(360, engine::kWhite.withAlpha(0.4f)), picture(tile.trophy, 240, 240)}).fillHeight(),
        headline(tile.name).fontSize(48),
        text(tile.summary).fontSize(24),
        row({text("Prize"), coins(tile.prize)}).gap(kGap).height(52).fillWidth().background(kWell),
        stack({
            row({icon("lock", 28), text("Entry fee"), coins(tile.fee)}).gap(10).padding(12, 0),
            progress.gap(kGap).padding(20, 0).fill().background(kStrip),
        }).height(60).fillWidth().background(kStrip),
    }).gap(8).padding(18, 14, 18, 22).fill().background(tile.face).named(tile.name);
}

// Shows an empty label and a rating of zero until the component has real figures.
Node progressPanel() {
    return titlePlate({caption("Win rate"), text().colour(kGold).named("Rate"), picture(sprites::rating(0), 112, 46)})
        .then([](Object& plate) {
            // Runs once the plate's children exist. The label is found by its name but the stars
            // by type, so another picture in the plate could be taken for them.
            auto& rating = plate.add<PlayerProgressSubmenuManager>();
            rating.winPercentageLabel = plate.findByName("Rate")->get<engine::Label>();
            rating.starsSprite = plate.getInChildren<engine::Image>();
        });
}

// The hub is added before the page because the handlers and fields below refer to it. For each
// competition it holds the whole progress row as well as the bar inside, so the row can be shown
// or hidden as one. The league's row has a bar but no label, unlike the other two.
void buildHub(Object& root) {
    auto& hub = root.add<CareerMenuListener>();
    page(root, {
        .back = backButton().onTap(hub, HANDLER(CareerMenuListener, BackButtonClicked)),
        .title = title("Career"),
        .aside = progressPanel(),
        .body = row({
            competitionTile({"Knockout", "Eight rounds, no second chance", kKnockoutTrophy, kRedFace,
                             GameConstants::suddenDeathTournamentEntryFees,
                             GameConstants::coinsToWinSuddenDeathTournament},
                            row({progressBar().as(hub.KOMatchProgress), text().as(hub.totalKOteamsLabel)})
                                .as(hub.KoProgressWidget))
                .onTap(hub, HANDLER(CareerMenuListener, KnockOutButtonClicked)),
            competitionTile({"World Cup", "Groups, semi-final and final", kWorldCupTrophy, kTealFace,
                             GameConstants::wcTournamentEntryFees, GameConstants::coinsToWinCup},
                            row({progressBar().as(hub.wcMatchprogress), text().as(hub.wcTotalMatchesPlayedLabel)})
                                .as(hub.WcProgressWidget))
                .onTap(hub, HANDLER(CareerMenuListener, ChampionShipButtonClicked)),
            competitionTile({"League", "Ten teams, nine matches", kLeagueTrophy, kPurpleFace,
                             GameConstants::leaguaeEntryFees, GameConstants::coinsToWinLeaguae},
                            row({progressBar().as(hub.wcLeaguaeProgress)}).as(hub.LeaguaeProgressWidget))
                .onTap(hub, HANDLER(CareerMenuListener, LeaguaeButtonClicked)),
        }).gap(kGap + 4),
    });
}

// The radius is half the badge's 104, which makes it a circle; padding by the lip keeps the icon
// centred on the face above it. The value label starts empty, and the handle passed in gives the
// tracker access to it, so that handle must belong to something that outlives this call.
Node statistic(std::string_view name, std::string_view iconName, BoxStyle badge, engine::Handle<engine::Label>& value) {
    badge.radius = 52;
    badge.borderWidth = 4;
    return row({
        stack({icon(iconName, 60)}).size(104, 104).padding(0, 0, 0, badge.lip).background(badge),
        column({title().fontSize(56).as(value), text(name).colour(kSoftText)}).gravity(anchor::kLeft).fillWidth(),
    }).gap(20).padding(22, 0).fill().background(kPanel);
}

/// A rating that stands over its share of the win-rate bar.
Node milestone(int stars, float share) {
    // The ratings and the bar below fill the width of the same column, so a share of 0.5 lies
    // halfway along the bar. The shares are written by hand in buildTracker and do not follow from
    // any rule here.
    return picture(sprites::rating(stars), 116, 48).anchored({share, 0.5f});
}

void buildTracker(Object& root) {
    auto& tracker = root.add<PlayerAchievementsMenu>();
    tracker.progressIncreaseSound = sound(Sound::Click);
    // Has no clip of its own; the tracker holds the click separately in the line above.
    root.add<engine::AudioSource>(nullptr, 0.25f);
    // The percentage is a child of the bar, so it is drawn over it and moves with it. The six
    // statistics fill the grid as two rows of three, and a seventh would start a new row.
    page(root, {
        .back = backButton().onTap(tracker, HANDLER(PlayerAchievementsMenu, backButtonClicked)),
        .title = title("Progress tracker"),
        .aside = iconButton("info").onTap(tracker, HANDLER(PlayerAchievementsMenu, progressBarHelpButton)),
        .body = column({
            row({
                shiningTrophy(kLeagueTrophy, 140),
                column({
                    stack({milestone(1, 0.28f), milestone(2, 0.5f), milestone(3, 1)}).height(50).fillWidth(),
                    progressBar(kGreen, 48).as(tracker.progressSlider)
                        .child(headline().fontSize(32).as(tracker.percentageSliderLabel)),
                }).gap(8).fillWidth(),
            }).gap(28).padding(28, 16).fillWidth().background(kPanel),
            grid(3, kGap, {
                statistic("Matches played", "whistle", kBlueFace, tracker.totalMatchesPlayedLabel),
                statistic("Matches won", "trophy", kGoldFace, tracker.totalMatchesWonLabel),
                statistic("Win rate", "chart", kGreenFace, tracker.winRateLabel),
                statistic("Goals", "ball", kRedFace, tracker.totalGoalsLabel),
                statistic("Passes", "boot", kTealFace, tracker.totalPassLabel),
                statistic("Daily challenges", "calendar", kPurpleFace, tracker.challengesLabel),
            }).fill(),
        }).gap(kGap),
    });
}

}  // namespace

// Only ties each builder to its template name; a builder needs a root object handed to it before
// it can add anything.
void defineCareerScreens() {
    engine::defineTemplate(templates::kCareerHub, buildHub);
    engine::defineTemplate(templates::kAchievements, buildTracker);
}

}  // namespace content
