// Windows drawn by the processor instead of GL: each picture kept as an SDL surface and
// blitted onto the window's own surface, shown at the flip. Small windows that must show
// at once (the start-up dialog) use it: they need no GL driver, which then loads later,
// while the player looks at them.
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlState.h"

#include <cstring>
#include <map>

namespace {

std::map<uint32_t, SDL_Surface *> &Pictures()
{
    static std::map<uint32_t, SDL_Surface *> pictures;
    return pictures;
}

uint32_t nextPicture = 1;

SDL_Surface *WindowSurface() { return Sdl().window ? SDL_GetWindowSurface(Sdl().window) : nullptr; }

} // namespace

uint32_t Sdl_SoftTextureCreate(int width, int height, const uint8_t *rgba)
{
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return 0;
    for (int y = 0; y < height; y++)
        memcpy((uint8_t *)s->pixels + (size_t)y * s->pitch, rgba + (size_t)y * width * 4, (size_t)width * 4);
    const uint32_t id = nextPicture++;
    Pictures()[id] = s;
    return id;
}

void Sdl_SoftTextureDelete(uint32_t id)
{
    auto it = Pictures().find(id);
    if (it == Pictures().end())
        return;
    SDL_FreeSurface(it->second);
    Pictures().erase(it);
}

void Sdl_SoftClear()
{
    if (SDL_Surface *w = WindowSurface())
        SDL_FillRect(w, nullptr, SDL_MapRGB(w->format, 0, 0, 0));
}

// The picture's rectangle at the blit's place; mirrored blits are not needed here.
void Sdl_SoftBlit(const KQuad &b)
{
    auto it = Pictures().find(b.picture);
    SDL_Surface *w = WindowSurface();
    if (it == Pictures().end() || !w)
        return;
    SDL_Rect from = {(int)b.x1, (int)b.y1, (int)(b.x2 - b.x1), (int)(b.y2 - b.y1)};
    SDL_Rect to = {b.destX, b.destY, from.w, from.h};
    SDL_SetSurfaceBlendMode(it->second, b.blend != PLAT_BLEND_COPY ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_BlitSurface(it->second, &from, w, &to);
}

void Sdl_SoftPresent()
{
    if (Sdl().window)
        SDL_UpdateWindowSurface(Sdl().window);
}

void Sdl_SoftRelease()
{
    for (auto &p : Pictures())
        SDL_FreeSurface(p.second);
    Pictures().clear();
}
