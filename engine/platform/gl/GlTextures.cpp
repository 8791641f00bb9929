// The uploaded pictures' sizes and smoothing by texture id, for the backends that draw
// with a GPU (sdl, web): what each picture became when it was uploaded.
#include "engine/platform/gl/GlTextures.h"

#include "engine/platform/Platform.h"

#include <unordered_map>

namespace {

struct KeptTexture {
    int width, height;
    bool smooth;
};

std::unordered_map<uint32_t, KeptTexture> &Textures()
{
    static std::unordered_map<uint32_t, KeptTexture> textures;
    return textures;
}

} // namespace

void GlTextures_Keep(uint32_t id, int width, int height, bool smooth)
{
    Textures()[id] = KeptTexture{width, height, smooth};
}

void GlTextures_Forget(uint32_t id) { Textures().erase(id); }

bool GlTextures_Size(uint32_t id, int *width, int *height)
{
    auto it = Textures().find(id);
    if (it == Textures().end())
        return false;
    *width = it->second.width;
    *height = it->second.height;
    return true;
}

GlQuad GlTextures_Quad(const KQuad &quad, int sceneHeight)
{
    auto it = Textures().find(quad.picture);
    const KeptTexture texture = it != Textures().end() ? it->second : KeptTexture{0, 0, false};
    return GlQuad_Of(quad, sceneHeight, texture.width, texture.height, texture.smooth);
}
