#pragma once

#include "career/competitions/competition_dialog.h"
#include "career/competitions/team_widgets.h"
#include "content/screens/kit.h"
#include "content/screens/result_layout.h"

/// What the tables, brackets and dialogs of the competitions are made of.
namespace content {

/// The card of one team in a bracket.
inline constexpr engine::BoxStyle kBracketCard{
    .top = engine::rgb(0x2a56a8), .bottom = engine::rgb(0x16336f), .radius = 14, .border = theme::kSky, .shadow = 8};

/// A trophy in front of turning rays.
Node shiningTrophy(std::string_view picturePath, float size);
/// A title with the competition's trophy before it.
Node competitionTitle(std::string_view picturePath, std::string_view english);
/// A dark plate for a figure at the right end of the title's line.
Node titlePlate(std::vector<Node> children);

/// The names of a table's columns, to stand above its rows.
Node standingsHeading();
/// `place` is the label at its left end; `accent` colours the plate under it.
Node standingsRow(StandingsRow& fields, Node place, engine::Colour accent, float flagWidth);

/// Two flags side by side under "Next match".
Node fixtureCard(Fixture& fixture, float flagWidth);

/// Puts a node's centre at a point of its parent, measured from the parent's centre.
Node placed(Node node, engine::Vec2 centre);
/// A level or upright line of a bracket, between two such points.
Node bracketLine(engine::Vec2 from, engine::Vec2 to);

/// The button of a replay, with its price.
Node paidReplayButton(int price);
/// What tells apart the end screens of a cup's match: the world cup's and the knockout's.
template <class Screen>
struct CupMatchEnd {
    std::string_view competition, trophyPath;
    int replayPrice;
    engine::Handler<void (Screen::*)()> back, replay, next;
};

/// The end screen of a cup's match: the round beside the trophy, and back, a paid replay and the next match.
template <class Screen>
void cupMatchEnd(Object& root, Screen& screen, CupMatchEnd<Screen> parts) {
    resultScreen(root, screen, {
        .subtitle = text(parts.competition).colour(theme::kSoftText),
        .details = row({picture(parts.trophyPath, 100, 100), title().as(screen.roundLabel)}).gap(theme::kGap),
        .actions = {
            button("Back", "bracket").as(screen.mainmenuButton).onTap(screen, parts.back),
            paidReplayButton(parts.replayPrice).as(screen.restartButton).onTap(screen, parts.replay),
            mainButton("Next", "right").as(screen.nextMatchButton).onTap(screen, parts.next),
        },
    });
}

/// A dialog with a sad picture and a question.
void setbackDialog(Object& root, CompetitionDialog& fields, Node confirm, Node close);
/// The dialog that hands over a prize. In the victory scene it stands aside, so that the celebration shows.
void prizeDialog(Object& root, FinalDialog& fields, std::string_view trophyPath, Node confirm, Node close);

}  // namespace content
