#pragma once

#include <string_view>
#include <vector>

#include "content/screens/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/node.h"

/// The themed pieces that screens are made of. Texts given here are English and get translated, except in `literal`.
namespace content {

using engine::column;
using engine::grid;
using engine::Key;
using engine::Layer;
using engine::Node;
using engine::Object;
using engine::row;
using engine::spacer;
using engine::stack;
namespace anchor = engine::anchor;

// Roots

/// Makes `root` a canvas that holds the nodes on top of each other. It blocks nothing below it.
engine::Canvas& canvas(Object& root, Layer layer, std::vector<Node> nodes);

struct Page {
    /// A `backButton()` with its handler, if the screen has one.
    Node back;
    Node title;
    /// At the right end of the title's line.
    Node aside;
    /// Given all the room that is left.
    Node body;
    /// Buttons along the bottom, gathered at the right; the main one goes last.
    std::vector<Node> actions;
    /// False in a scene that has no header bar.
    bool belowHeader = true;
};
/// A full menu screen below the header bar, with the scene showing through. Returns the part that is not the shade.
Object& page(Object& root, Page parts);

/// Centres `body` on a shade that blocks all below it: within a screen, or as a whole canvas.
Node shade(Node body);
void dialog(Object& root, Node body, Layer layer = Layer::Dialog);

// Surfaces

/// Columns with a background.
Node panel(std::vector<Node> children);
Node well(std::vector<Node> children);
/// The panel of a dialog. Put a `closeButton()` among its children to pin it to the corner.
Node dialogPanel(std::vector<Node> children);
/// The painted night-blue ground, for a screen with no scene behind it.
Node backdrop();

// Texts

Node title(std::string_view english = "");
Node text(std::string_view english = "");
Node caption(std::string_view english = "");
/// Wraps onto further lines.
Node paragraph(std::string_view english = "");
/// Outlined, to stand over the scene.
Node headline(std::string_view english = "");
Node literal(std::string_view shown);

// Pictures

Node picture(std::string_view path, float width, float height);
Node icon(std::string_view name, float size = 36);
/// A 4:3 flag or crest. Leave `team` empty where a behaviour sets it.
Node flag(float width, std::string_view team = "");
/// Slowly turning rays, to anchor behind a prize.
Node sunburst(float size, engine::Colour colour = theme::kGold.withAlpha(0.5f));
/// A coin with an amount beside it; `as` a label gives the amount.
Node coins(int amount = 0, float textSize = theme::kBodyText);
/// `as` an image gives the filling, whose `fillAmount` is the progress.
Node progressBar(engine::Colour colour = theme::kGreen, float height = 18);

// Buttons. Each needs an `onTap`; `as` a label gives its caption.

/// The one obvious way on; Enter presses it.
Node mainButton(std::string_view english, std::string_view iconName = "");
Node button(std::string_view english, std::string_view iconName = "", const engine::BoxStyle& face = theme::kBlueFace);
Node iconButton(std::string_view iconName, const engine::BoxStyle& face = theme::kBlueFace);
/// The back key presses these two.
Node backButton();
Node closeButton();
/// Two arrow buttons, from `iconButton("left")` and `iconButton("right")`, around a value.
Node stepper(Node previous, Node value, Node next);
/// `as` an input field gives the field, `as` a label its text.
Node inputField(int maxCharacters);

}  // namespace content
