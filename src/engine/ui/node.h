#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"

/// Names a method for `Node::onTap` and its kin.
#define HANDLER(Class, method)                    \
    ::engine::Handler<decltype(&Class::method)> { \
#Class "." #method, &Class::method        \
    }

namespace engine {

template <class Method>
struct Handler {
    const char* name;
    Method method;
};

/// The recipe of a widget and its children, written as nested declarations and then built onto scene objects.
/// Copies share one recipe.
class Node {
public:
    Node();
    Node(Flow flow, std::vector<Node> children);
    Node(const Node&);
    Node& operator=(const Node&);
    ~Node();

    // Size and place; `Layout` explains them.
    Node& size(float width, float height);
    Node& width(float width);
    Node& height(float height);
    Node& minWidth(float width);
    Node& fill();
    Node& fillWidth(float weight = 1);
    Node& fillHeight(float weight = 1);
    Node& anchored(Vec2 anchor, Vec2 offset = {});
    Node& padding(float all);
    Node& padding(float horizontal, float vertical);
    Node& padding(float left, float top, float right, float bottom);
    Node& gap(float gap);
    Node& gravity(Vec2 gravity);

    // Look. `colour`, `fontSize` and `alignText` change the graphic that the node itself carries.
    Node& background(const BoxStyle& style);
    Node& colour(Colour colour);
    Node& fontSize(float size);
    Node& alignText(float alignment);
    Node& tint(Colour tint);

    Node& named(std::string_view name);
    Node& tagged(std::string_view tag);
    Node& hidden(bool isHidden = true);
    Node& blocksTouches();
    Node& child(Node node);
    /// A key that presses this button. Of several reachable buttons with one key, the topmost gets it.
    Node& key(Key key);

    /// Runs `step` on the finished object, its children in place.
    Node& then(std::function<void(Object&)> step);

    /// Adds a component made from copies of `arguments`.
    template <class T>
    Node& with(auto... arguments) {
        return then([=](Object& object) { object.add<T>(arguments...); });
    }

    /// Stores the built object, or the first `T` on or under it, in a behaviour's field. A list gets it appended.
    template <class T>
    Node& as(Handle<T>& field) {
        return then([&field](Object& object) { field = pick<T>(object); });
    }
    template <class T>
    Node& as(std::vector<Handle<T>>& list) {
        return then([&list](Object& object) { list.push_back(pick<T>(object)); });
    }

    /// Makes the node a button that calls a method of `target` with `arguments`. A method that takes an `Object&`
    /// instead is handed the button's object.
    template <class T, class Method>
    Node& onTap(T& target, Handler<Method> handler, auto... arguments) {
        return on(&Button::onTap, handler.name, bind(target, handler.method, arguments...));
    }
    template <class T, class Method>
    Node& onPress(T& target, Handler<Method> handler, auto... arguments) {
        return on(&Button::onPress, handler.name, bind(target, handler.method, arguments...));
    }
    template <class T, class Method>
    Node& onRelease(T& target, Handler<Method> handler, auto... arguments) {
        return on(&Button::onRelease, handler.name, bind(target, handler.method, arguments...));
    }
    /// For a static method.
    Node& onTap(Handler<void (*)()> handler);
    /// For a handler that is no method, or whose target is only known once the button is built.
    Node& onTap(std::string_view handlerName, std::function<void(Object& button)> call);

    /// Builds the node as a new last child of `parent`, or onto an existing object.
    Object& buildUnder(Object& parent) const;
    void buildOn(Object& object) const;

private:
    struct Recipe;
    using Call = std::function<void(Object& button)>;

    template <class T>
    static Handle<T> pick(Object& object) {
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else {
            return object.getInChildren<T>();
        }
    }

    template <class T, class Method>
    static Call bind(T& target, Method method, auto... arguments) {
        return [=, handle = Handle<T>(target)]([[maybe_unused]] Object& button) {
            if (!handle) return;
            if constexpr (std::is_invocable_v<Method, T&, Object&>) {
                std::invoke(method, *handle, button);
            } else {
                std::invoke(method, *handle, arguments...);
            }
        };
    }

    Node& on(std::vector<Button::Action> Button::*event, std::string_view handlerName, Call call);

    std::shared_ptr<Recipe> recipe_;
};

Node stack(std::vector<Node> children = {});
Node row(std::vector<Node> children = {});
Node column(std::vector<Node> children = {});
/// Rows of `columns` cells. Cells that fill make a grid that fills.
Node grid(int columns, float gap, const std::vector<Node>& cells);
/// Takes up the spare room of a row or column.
Node spacer();

}  // namespace engine
