/*
 * Composes the themed widgets from a few primitives: a label, a picture and boxes with a
 * background. A call returns a node, which is a recipe; objects and components come into being
 * when the node is built on a root, and its `then` steps run at that point, in the order they were
 * added. Values for those steps are therefore captured by copy, and callers can refine a returned
 * node before it is built. `page` and `dialog` both end in `canvas` and make the result modal.
 */
#include "content/screens/kit.h"

#include "content/art/logo.h"
#include "content/art/trophies.h"
#include "engine/ui/input_field.h"
#include "engine/ui/tween_components.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using namespace theme;
using engine::Image;
using engine::Label;

// Keeps its own copy of the text, since the step may run after the caller's view has expired.
Node label(std::string_view english, float size, Colour colour) {
    return Node().then([english = std::string(english), size, colour](Object& object) {
        auto& words = object.add<Label>();
        words.setText(english);
        words.fontSize = size;
        words.colour = colour;
        words.shadow = kNight.withAlpha(0.45f);
    });
}

// The result of `get` is dereferenced, so an earlier step of the same node must have added the T:
// `adjust<Label>` goes after `label`, `adjust<Image>` after `picture`.
template <class T>
std::function<void(Object&)> adjust(std::function<void(T&)> change) {
    return [change](Object& object) { change(*object.get<T>()); };
}

// The bottom padding equals the lip of the face, which keeps the caption centred on the part above
// the lip. An empty icon name leaves the caption alone in the row.
Node captionedButton(std::string_view english, std::string_view iconName, const BoxStyle& face, float textSize) {
    Node content = row().gap(10).padding(22, 0, 22, face.lip).background(face).named(english);
    if (!iconName.empty()) content.child(icon(iconName, textSize * 1.1f));
    return content.child(label(english, textSize, kText));
}

}  // namespace

engine::Canvas& canvas(Object& root, Layer layer, std::vector<Node> nodes) {
    stack(std::move(nodes)).buildOn(root);
    return root.add<engine::Canvas>(layer);
}

Object& page(Object& root, Page parts) {
    Node sheet = column({
        row({parts.back, parts.title, spacer(), parts.aside}).gap(kGap + 4).height(kTouchSize).fillWidth(),
        parts.body.fill(),
    });
    // Without actions there is no bottom row, and the body takes that room as well.
    if (!parts.actions.empty()) sheet.child(row(parts.actions).gap(kGap).gravity(anchor::kRight).fillWidth());
    // The shade comes first and the sheet last: this puts the sheet on top, and the return below
    // picks it as the root's last child.
    canvas(root, Layer::Screen, {
        stack().fill().background({.top = kNight.withAlpha(0.72f), .bottom = kNight.withAlpha(0.3f)}),
        sheet.fill().gap(kGap).padding(kMargin, parts.belowHeader ? kHeaderHeight + 8 : kMargin, kMargin, kMargin - 4),
    }).modal = true;
    return *root.children().back();
}

Node shade(Node body) {
    return stack({body}).fill().padding(kMargin).background({.top = kNight.withAlpha(0.7f)}).blocksTouches();
}

void dialog(Object& root, Node body, Layer layer) {
    canvas(root, layer, {shade(body)}).modal = true;
}

Node panel(std::vector<Node> children) {
    return column(std::move(children)).gap(kGap).padding(20).background(kPanel);
}

Node well(std::vector<Node> children) {
    return column(std::move(children)).gap(6).padding(16, 8).background(kWell);
}

Node dialogPanel(std::vector<Node> children) {
    BoxStyle look = kPanel;
    // Makes both ends of the gradient opaque, whatever alpha `kPanel` has, so the screen behind
    // does not show through the dialog.
    look.top.a = look.bottom.a = 1;
    look.borderWidth = 3;
    return column(std::move(children)).width(660).gap(22).padding(40, 32).background(look);
}

Node backdrop() {
    return picture(kBackdropPicture, 0, 0).fill()
        .then(adjust<Image>([](Image& image) { image.fit = Image::Fit::Cover; }));
}

Node title(std::string_view english) {
    return label(english, kTitleText, kText);
}

Node text(std::string_view english) {
    return label(english, kBodyText, kText);
}

Node caption(std::string_view english) {
    return label(english, kSmallText, kSoftText);
}

Node paragraph(std::string_view english) {
    return text(english).fillWidth().then(adjust<Label>([](Label& words) { words.wraps = true; }));
}

Node headline(std::string_view english) {
    return label(english, kHugeText, kText)
        .then(adjust<Label>([](Label& words) { words.outline = words.shadow = kNight; }));
}

Node literal(std::string_view shown) {
    return text().then(adjust<Label>([shown = std::string(shown)](Label& words) { words.setLiteral(shown); }));
}

Node picture(std::string_view path, float width, float height) {
    return Node().size(width, height).then([path = std::string(path)](Object& object) {
        object.add<Image>().setSprite(path);
    });
}

Node icon(std::string_view name, float size) {
    return picture(sprites::icon(name), size, size);
}

// The height is three quarters of the width, so 104 wide gives 78 high. With no team the node
// still gets its image component, which `as` can hand to a behaviour.
Node flag(float width, std::string_view team) {
    return picture(team.empty() ? "" : sprites::flag(team), width, width * 0.75f);
}

Node sunburst(float size, Colour colour) {
    // 360 degrees in 40 seconds is 9 degrees a second. Linear easing keeps that speed up to the
    // end, and 360 looks the same as 0, so the loop shows no seam.
    const engine::TweenOptions turning{.seconds = 40, .ease = engine::Ease::Linear, .loop = engine::Loop::Repeat,
                                       .unscaled = true};
    return picture(kRaysPicture, size, size).colour(colour).anchored(anchor::kCentre)
        .with<engine::TweenRotation>(engine::Vec3{}, engine::Vec3{0, 0, 360}, turning);
}

Node coins(int amount, float textSize) {
    return row({icon("coin", textSize * 1.2f), literal(std::to_string(amount)).fontSize(textSize)}).gap(textSize / 4);
}

Node progressBar(Colour colour, float height) {
    constexpr float kInset = 3;
    // A plain coloured image without a sprite. The inset of 3 above and below leaves it 12 high in
    // the default bar of 18.
    const Node filling = Node().fill().then([=](Object& object) {
        auto& image = object.add<Image>();
        image.solid = true;
        image.colour = colour;
        image.cornerRadius = height;
    });
    return stack({filling}).height(height).fillWidth().padding(kInset)
        .background({.top = kNight.withAlpha(0.8f), .radius = height});
}

Node mainButton(std::string_view english, std::string_view iconName) {
    return captionedButton(english, iconName, kGreenFace, 34).height(76).minWidth(240).key(Key::Enter);
}

Node button(std::string_view english, std::string_view iconName, const BoxStyle& face) {
    return captionedButton(english, iconName, face, kBodyText).height(kTouchSize + 4).minWidth(150);
}

Node iconButton(std::string_view iconName, const BoxStyle& face) {
    return stack({icon(iconName)}).size(kTouchSize, kTouchSize).padding(0, 0, 0, face.lip).background(face)
        .named(iconName);
}

Node backButton() {
    return iconButton("left", kSlateFace).width(84).named("Back").key(Key::Escape);
}

Node closeButton() {
    BoxStyle round = kRedFace;
    round.radius = kTouchSize;
    return iconButton("close", round).anchored(anchor::kTopRight, {18, -18}).named("Close").key(Key::Escape);
}

Node stepper(Node previous, Node value, Node next) {
    return row({previous, well({value}).fill(), next}).gap(8).height(kTouchSize);
}

Node inputField(int maxCharacters) {
    BoxStyle look = kWell;
    look.border = kSky.withAlpha(0.5f);
    // The text must stay the first label and the caret the last child, because the step below
    // finds them by position. The caret starts with a fully transparent tint.
    return row({text(), stack().size(3, 30).background({.top = kGold}).tint(engine::kWhite.withAlpha(0))})
        .height(kTouchSize).gap(2).padding(14, 0).background(look)
        .then([maxCharacters](Object& object) {
            auto& field = object.add<engine::InputField>();
            field.label = object.getInChildren<Label>();
            field.caret = object.children().back();
            field.maxCharacters = maxCharacters;
        });
}

}  // namespace content
