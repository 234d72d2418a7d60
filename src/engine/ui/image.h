#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/ui/widget.h"

namespace engine {

/// Shows a picture in its widget, which needs a size of its own.
class Image : public Graphic {
public:
    enum class Fit { Contain, Cover, Stretch };
    enum class Fill { Rightwards, Upwards, Clockwise };

    TextureRef texture;
    Fit fit = Fit::Contain;
    float cornerRadius = 0;
    /// Without a picture, shows a plain bar of its colour instead of nothing.
    bool solid = false;
    /// How much of it shows, from 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::Rightwards;

    /// Shows the texture resource at that path; an empty path shows nothing.
    void setSprite(std::string_view path);
    const std::string& sprite() const { return sprite_; }

    void paint(DrawList& list, Vec2 size) override;

private:
    std::string sprite_;
};

}  // namespace engine
