/*
 * On release over the chart, reads the pixel under the last finger position and copies its colour
 * to the material.
 */
#include "shell/extras/player_color_changer.h"

#include "engine/log.h"
#include "engine/ui/image.h"

void PlayerColorChanger::fingerUp(bool onControl) {
    if (!onControl) return;
    const engine::Bitmap& chart = object().get<engine::Image>()->texture->bitmap();
    const glm::ivec2 size{chart.width, chart.height};
    // A point on the far edge would fall one past the last pixel: at 200 of 200 on a 100-pixel
    // chart, 100 is clamped to 99.
    const glm::ivec2 pixel = glm::clamp(glm::ivec2(point_ / object().get<engine::Widget>()->size * engine::Vec2(size)),
                                        glm::ivec2{0}, size - 1);
    // Rows lie one after another, four bytes a pixel; the fourth is not read.
    const std::uint8_t* channels = &chart.pixels[4 * (pixel.y * size.x + pixel.x)];
    const engine::Colour colour{channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f};
    itemColor->colour = colour;
    engine::log("Plane Color: RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", colour.r, colour.g, colour.b, colour.a);
}
