/*
 * Clears the screen, lets one pass draw the scene and another the widgets over it, and can read
 * the finished picture back. Both passes share one GPU cache, which drops its orphans before
 * either pass draws. Without a current camera the background is black and the scene adds no draw
 * calls. A context must be current at construction, because the cache's setting depends on what GL
 * reports.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/scene_pass.h"
#include "engine/render/widget_pass.h"
#include "engine/ui/canvas.h"

namespace engine {

struct Renderer::Passes {
    // Declared first because both passes keep a reference to it: it is built before them and
    // destroyed after them.
    gpu::Cache cache{!isContextInSoftware()};
    ScenePass scene{cache};
    WidgetPass widgets{cache, scene};
    DrawList drawList;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

int Renderer::drawFrame() {
    const Handle<Camera> camera = Camera::current();
    const Colour background = camera ? camera->background : kBlack;
    const glm::ivec2 size = screenSize();
    glViewport(0, 0, size.x, size.y);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    passes_->cache.dropOrphans();
    const int sceneCalls = camera ? passes_->scene.draw(*camera) : 0;
    paintWidgets(passes_->drawList);
    return sceneCalls + passes_->widgets.draw(passes_->drawList);
}

void Renderer::finish() {
    glFinish();
}

Bitmap Renderer::capture() {
    const glm::ivec2 size = screenSize();
    const std::ptrdiff_t rowBytes = size.x * 4;
    Bitmap frame{size.x, size.y, std::vector<std::uint8_t>(rowBytes * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // GL's rows run from the bottom.
    for (int row = 0; row < size.y / 2; ++row) {
        // Swaps rows in pairs: of 5 rows, 0 changes places with 4 and 1 with 3, while 2 stays.
        const auto top = frame.pixels.begin() + row * rowBytes;
        std::swap_ranges(top, top + rowBytes, frame.pixels.end() - (row + 1) * rowBytes);
    }
    // Blending can leave other alphas in the frame buffer, so the picture is made opaque here.
    for (std::size_t alpha = 3; alpha < frame.pixels.size(); alpha += 4) frame.pixels[alpha] = 255;
    return frame;
}

bool Renderer::isContextInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view driver = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* software) { return driver.find(software) != driver.npos; });
}

}  // namespace engine
