// The sprite collection picture, loaded by the menu and freed when the menu ends.
#include "play/Sprites.h"

#include "engine/KGraphic.h"
#include "shell/glue/Surfaces.h"
#include "shell/glue/Vuz.h"

static const char kSpriteCollectionFile[] = "data\\sprites\\bigplanche.bmp";

KGraphic *surf_SpriteCollection = nullptr;

bool Sprites_Load() {
    Sprites_Free();
    surf_SpriteCollection = CreateSurfaceFromFile(Vuz_MakeFilePath(kSpriteCollectionFile));
    return surf_SpriteCollection != nullptr;
}

void Sprites_Free() {
    delete surf_SpriteCollection;
    surf_SpriteCollection = nullptr;
}
