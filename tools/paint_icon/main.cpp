// Writes the game's emblem as the PNG file named on the command line, for the desktop entry.

#include "content/art/logo.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

int main(int count, char** words) {
    content::defineLogo();
    return count == 2 && savePng(engine::Resources<engine::Texture>::load(content::kEmblemPicture)->bitmap(), words[1])
               ? 0
               : 1;
}
