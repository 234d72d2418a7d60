#pragma once

#include <functional>
#include <string>

#include "engine/ui/control.h"

namespace engine {

class Widget;

class Button : public Control {
public:
    struct Action {
        /// "Class.method": how tools and tests know the button.
        std::string handler;
        std::function<void()> run;
    };

    /// A tap is a press and a release on the button. A release follows every press, wherever the finger went.
    std::vector<Action> onPress, onRelease, onTap;

    bool isHeld() const { return holds_ > 0; }

    void fingerDown(Vec2 point) override;
    void fingerUp(bool onControl) override;

private:
    void onLateFrame() override;

    Handle<Widget> widget_;
    int holds_ = 0;
    /// How far the button has sunk in, from 0 to 1.
    float depth_ = 0;
};

}  // namespace engine
