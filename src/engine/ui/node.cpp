/*
 * Gathers the description of a widget in a recipe and later turns it into scene objects. Layout
 * and background are plain fields where the last call wins, while the methods that need a real
 * object append a step through `then`. `buildOn` adds the widget and its background, builds the
 * children and finally runs the steps in the order they were chained. Building changes nothing in
 * the recipe, so one node can be built many times.
 */
#include "engine/ui/node.h"

#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

// Taps, presses, releases and keys set on one node thus all gather on a single button.
Button& buttonOn(Object& object) {
    const Handle<Button> existing = object.get<Button>();
    return existing ? *existing : object.add<Button>();
}

}  // namespace

struct Node::Recipe {
    Layout layout;
    std::optional<BoxStyle> background;
    std::vector<Node> children;
    std::vector<std::function<void(Object&)>> steps;
};

Node::Node() : recipe_(std::make_shared<Recipe>()) {}

Node::Node(Flow flow, std::vector<Node> children) : Node() {
    recipe_->layout.flow = flow;
    recipe_->children = std::move(children);
}

Node::Node(const Node&) = default;
Node& Node::operator=(const Node&) = default;
Node::~Node() = default;

Node& Node::size(float newWidth, float newHeight) {
    return width(newWidth).height(newHeight);
}

// Clears the weight, because a fill would override the fixed width when the parent shares its
// room.
Node& Node::width(float width) {
    recipe_->layout.size.x = width;
    recipe_->layout.fill.x = 0;
    return *this;
}

Node& Node::height(float height) {
    recipe_->layout.size.y = height;
    recipe_->layout.fill.y = 0;
    return *this;
}

Node& Node::minWidth(float width) {
    recipe_->layout.minSize.x = width;
    return *this;
}

Node& Node::fill() {
    return fillWidth().fillHeight();
}

// An earlier `width` stays and still counts when a hugging parent measures itself, but the weight
// decides the final width.
Node& Node::fillWidth(float weight) {
    recipe_->layout.fill.x = weight;
    return *this;
}

Node& Node::fillHeight(float weight) {
    recipe_->layout.fill.y = weight;
    return *this;
}

Node& Node::anchored(Vec2 anchor, Vec2 offset) {
    recipe_->layout.anchor = anchor;
    recipe_->layout.offset = offset;
    return *this;
}

Node& Node::padding(float all) {
    return padding(all, all);
}

Node& Node::padding(float horizontal, float vertical) {
    return padding(horizontal, vertical, horizontal, vertical);
}

Node& Node::padding(float left, float top, float right, float bottom) {
    recipe_->layout.paddingBefore = {left, top};
    recipe_->layout.paddingAfter = {right, bottom};
    return *this;
}

Node& Node::gap(float gap) {
    recipe_->layout.gap = gap;
    return *this;
}

Node& Node::gravity(Vec2 gravity) {
    recipe_->layout.gravity = gravity;
    return *this;
}

Node& Node::background(const BoxStyle& style) {
    recipe_->background = style;
    return *this;
}

Node& Node::colour(Colour colour) {
    // The graphic must exist when this step runs, so a `with` that adds it has to come earlier in
    // the chain.
    return then([colour](Object& object) { object.get<Graphic>()->colour = colour; });
}

Node& Node::fontSize(float size) {
    // Takes the first label on the object or under it, which a child may have brought, as children
    // are built before the steps run.
    return then([size](Object& object) { object.getInChildren<Label>()->fontSize = size; });
}

Node& Node::alignText(float alignment) {
    return then([alignment](Object& object) { object.getInChildren<Label>()->alignment = alignment; });
}

Node& Node::tint(Colour tint) {
    return then([tint](Object& object) { object.get<Widget>()->tint = tint; });
}

Node& Node::named(std::string_view name) {
    // Copies the name, since the view may point to text that is gone by the time the node is
    // built.
    return then([name = std::string(name)](Object& object) { object.name = name; });
}

Node& Node::tagged(std::string_view tag) {
    return then([tag = std::string(tag)](Object& object) { object.tag = tag; });
}

Node& Node::hidden(bool isHidden) {
    return then([isHidden](Object& object) { object.setActive(!isHidden); });
}

Node& Node::blocksTouches() {
    return then([](Object& object) { object.get<Widget>()->blocksTouches = true; });
}

Node& Node::child(Node node) {
    // The stored copy shares its recipe with the caller's node, so later changes to that node
    // still show up here.
    recipe_->children.push_back(node);
    return *this;
}

Node& Node::key(Key key) {
    return then([key](Object& object) { buttonOn(object).keys.push_back(key); });
}

Node& Node::then(std::function<void(Object&)> step) {
    recipe_->steps.push_back(std::move(step));
    return *this;
}

Node& Node::onTap(Handler<void (*)()> handler) {
    return onTap(handler.name, [method = handler.method](Object&) { method(); });
}

Node& Node::onTap(std::string_view handlerName, Call call) {
    return on(&Button::onTap, handlerName, std::move(call));
}

// `event` picks which of the button's lists receives the action. Handlers add up: a second one for
// the same event joins the first. The action may refer to the object because the button that holds
// it lives on that object.
Node& Node::on(std::vector<Button::Action> Button::*event, std::string_view handlerName, Call call) {
    return then([event, name = std::string(handlerName), call](Object& object) {
        (buttonOn(object).*event).push_back({name, [call, &object] { call(object); }});
    });
}

Object& Node::buildUnder(Object& parent) const {
    return assemble(
        "", [this](Object& object) { buildOn(object); }, &parent);
}

// The order matters: children and steps may look for the widget, and steps such as `fontSize` and
// `as` search the finished children.
void Node::buildOn(Object& object) const {
    object.add<Widget>().layout = recipe_->layout;
    if (recipe_->background) object.add<Box>(*recipe_->background);
    for (const Node& node : recipe_->children) node.buildUnder(object);
    for (const auto& step : recipe_->steps) step(object);
}

Node stack(std::vector<Node> children) {
    return {Flow::Stack, std::move(children)};
}

Node row(std::vector<Node> children) {
    return {Flow::Row, std::move(children)};
}

Node column(std::vector<Node> children) {
    return {Flow::Column, std::move(children)};
}

// `columns` must be at least 1, as each turn advances by that many cells. Seven cells in three
// columns make rows of 3, 3 and 1, and a filling cell alone in the last row takes its whole width.
Node grid(int columns, float gap, const std::vector<Node>& cells) {
    Node rows = column().gap(gap);
    for (auto first = cells.begin(); first != cells.end();) {
        const auto last = first + std::min<std::ptrdiff_t>(columns, cells.end() - first);
        // Every row fills with the same weight, so all rows become equally high.
        rows.child(row({first, last}).gap(gap).fill());
        first = last;
    }
    return rows;
}

// One on each side of a child in a row centres it, as both get half of the spare room.
Node spacer() {
    return Node().fill();
}

}  // namespace engine
