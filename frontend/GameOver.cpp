// The two screens that close a game: game over, a gloomy beach whose lettering flickers
// between six variants to its own tune, and the end picture after the last level.
#include "frontend/GameOver.h"

#include <cstdio>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "engine/KGraphic.h"
#include "engine/KRandom.h"
#include "play/Scene.h"
#include "shell/glue/Pointer.h"
#include "shell/glue/Screen.h"
#include "shell/glue/Surfaces.h"
#include "shell/glue/Vuz.h"

// The flickering lettering is drawn with its top-left at this point, over the full-screen beach.
static const short VARIANT_X = 223, VARIANT_Y = 288;
static const short HUM_VOLUME = 20;
// The first variant (variant 0) holds for 10 frames. After that, each randomly chosen variant gets
// a limit of rand % 6 + 4, that is 4 to 9, and shows for limit + 1 frames, so 5 to 10.
static const int FIRST_HOLD = 10, HOLD_MIN = 4, HOLD_SPREAD = 6;

KGraphic *surf_gameof = nullptr;
KGraphic *surf_gameblink[GAMEOVER_VARIANTS] = {};

// If any go1..go6 picture fails, this returns false at once; the pictures already loaded stay set
// until GameOv_FreeGfx.
bool GameOv_LoadGfx() {
    surf_gameof = CreateSurfaceFromFile(Vuz_MakeFilePath("data\\go\\gameover.bmp"));
    if (!surf_gameof)
        return false;
    for (int i = 0; i < GAMEOVER_VARIANTS; i++) {
        char name[260];
        std::snprintf(name, sizeof(name), "data\\go\\go%d.bmp", i + 1);
        surf_gameblink[i] = CreateSurfaceFromFile(Vuz_MakeFilePath(name));
        if (!surf_gameblink[i])
            return false;
    }
    return true;
}

// Each pointer is nulled after its delete, so a second call deletes nothing.
bool GameOv_FreeGfx() {
    delete surf_gameof;
    surf_gameof = nullptr;
    for (KGraphic *&p : surf_gameblink) {
        delete p;
        p = nullptr;
    }
    return true;
}

static void DrawWhole(KGraphic *picture, short x, short y) {
    BlitSurface(picture, 0, 0, static_cast<short>(picture->pictureWidth), static_cast<short>(picture->pictureHeight),
                x, y);
}

// Without the background there is no screen: this returns false. The screen frees its own pictures
// at the end, so GameOv_LoadGfx must run again before another GameOv_Do.
bool GameOv_Do() {
    if (!surf_gameof)
        return false;
    MainGame_SlideDoors(kDoorsShut, kDoorsFarOpen,
                        [] { BlitSurface(surf_gameof, 0, 0, kScreenWidth, kScreenHeight, 0, 0); });
    Sound_InField(HUM_VOLUME);
    PlayMusic(Vuz_MakeFilePath("data\\audio\\gov.ogg"));
    WaitForMouseButton();
    HideTheCursor();
    int frames = 0, variant = 0, hold = 0, holdLimit = FIRST_HOLD;
    do {
        if (GetLeftMouseButton())
            frames = GAMEOVER_FRAMES;   // this frame is the last
        BlitSurface(surf_gameof, 0, 0, kScreenWidth, kScreenHeight, 0, 0);
        if (++hold > holdLimit) {
            // The new variant may be the same as the old one.
            variant = KRandom::rand() % GAMEOVER_VARIANTS;
            holdLimit = KRandom::rand() % HOLD_SPREAD + HOLD_MIN;
            hold = 0;
        }
        if (surf_gameblink[variant])
            DrawWhole(surf_gameblink[variant], VARIANT_X, VARIANT_Y);
        ShowPointer();
        Flip_Screen();
        frames++;
    } while (!ProcessEvents() && frames < GAMEOVER_FRAMES);
    Sound_InField(0);
    GameOv_FreeGfx();
    return true;
}

// If the picture is missing this returns false, with the music already started.
bool MainGame_ShowEnd() {
    PlayMusic(Vuz_MakeFilePath("data\\audio\\monkey4.ogg"));
    KGraphic *end = LoadPictureFromFileLanguage("end.jpg");
    if (!end)
        return false;
    WaitForMouseButton();
    do {
        // The click is checked before drawing, so the frame after a click is never shown.
        if (GetLeftMouseButton())
            break;
        DrawWhole(end, 0, 0);
        ShowPointer();
        Flip_Screen();
    } while (!ProcessEvents());
    delete end;
    return true;
}
