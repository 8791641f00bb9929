// The web backend's window: the page's canvas (id "canvas") with a WebGL 1 context, sized
// to the scene; the page scales it to fit. A frame is shown when the game yields to the
// browser: each flip waits for the browser's next animation frame (or, in a hidden tab,
// a tenth of a second). A screen that waits in a loop of its own (the pause, a button
// held) still spins, but its event pump gives the browser its turn every few
// milliseconds, so the page never stalls. Also the clock, the pauses, the message box
// and the help page.
#include "engine/platform/Platform.h"
#include "engine/platform/gl/GlRenderer.h"
#include "engine/platform/web/WebState.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <GLES2/gl2.h>
#include <sys/stat.h>

// The browser's C library starts with a file mask that lets no one read a new file (not
// even the game, after a reload): files are made as on a desktop, 0644.
static const mode_t initialMask = umask(022);

WebState &Web()
{
    static WebState state;
    return state;
}

// What resumes a waiting game from the browser's event loop. The game's end (exit, which
// the runtime throws) is where a resumed game stops: no error.
EM_JS(void, web_install_resumer, (), {
    globalThis.web_resumer = function(wakeUp) {
        return function() {
            try {
                wakeUp();
            } catch (e) {
                if (!(e instanceof ExitStatus))
                    throw e;
            }
        };
    };
});

static const bool resumerInstalled = (web_install_resumer(), true);

// Resumed by the browser's next animation frame; a hidden tab has none, so there it
// comes back after a tenth of a second (the game then finds its window inactive).
EM_JS(void, web_wait_frame, (), {
    return Asyncify.handleSleep(function(wakeUp) {
        var resume = web_resumer(wakeUp);
        if (document.hidden)
            setTimeout(resume, 100);
        else
            requestAnimationFrame(resume);
    });
});

// Resumed once the page has laid out all of the game's data (the start-up dialog shows
// while the rest downloads).
EM_JS(void, web_wait_data, (), {
    return Asyncify.handleSleep(function(wakeUp) {
        var resume = web_resumer(wakeUp);
        (Module.allData || Promise.resolve()).then(function() { setTimeout(resume, 0); });
    });
});

EM_JS(void, web_size_canvas, (int width, int height), {
    var canvas = document.getElementById('canvas');
    canvas.width = width;
    canvas.height = height;
    if (Module.onSceneSize)
        Module.onSceneSize(width, height);
});

EM_JS(int, web_request_full_screen, (), {
    var page = document.documentElement;
    if (!page.requestFullscreen || !document.fullscreenEnabled)
        return 0;
    page.requestFullscreen().catch(function() {});
    return 1;
});

EM_JS(int, web_page_visible, (), { return document.hidden ? 0 : 1; });

EM_JS(void, web_set_title, (const char *title), { document.title = UTF8ToString(title); });

// The page's own box over the canvas; the game waits until the player closes it.
EM_JS(void, web_message_box, (const char *first, const char *second), {
    var a = UTF8ToString(first), b = UTF8ToString(second);
    console.info('ZumboRumble: ' + a + (b ? " " + b : ""));
    return Asyncify.handleSleep(function(wakeUp) {
        var resume = web_resumer(wakeUp);
        if (!Module.showMessage)
            return setTimeout(resume, 0);
        Module.showMessage(a, b, function() { setTimeout(resume, 0); });
    });
});

// A file of the game folder opened in a new tab, by its address beside the page.
EM_JS(int, web_open_page, (const char *path), {
    var p = UTF8ToString(path);
    var base = Module.gameFolder || "";
    if (base && p.indexOf(base + '/') === 0)
        p = p.substring(base.length + 1);
    window.open(p, '_blank', 'noopener');
    return 0;
});

static void *FindGl(const char *name) { return emscripten_webgl_get_proc_address(name); }

void Plat_Init() { Web_InstallInput(); }

// The canvas keeps its one context for the page's life: a browser hands the same
// context back to a canvas asked again, so the next window simply goes on with it.
void Plat_Shutdown() {}

static bool MakeContext()
{
    WebState &w = Web();
    if (w.context)
        return true;
    EmscriptenWebGLContextAttributes a;
    emscripten_webgl_init_context_attributes(&a);
    a.alpha = false;                  // as the desktop's window: the scene's alpha reads as one
    a.depth = false;
    a.stencil = false;
    a.antialias = false;
    a.preserveDrawingBuffer = true;   // the grab reads the frame shown
    a.majorVersion = 1;
    w.context = emscripten_webgl_create_context("#canvas", &a);
    if (w.context <= 0) {
        w.context = 0;
        return false;
    }
    emscripten_webgl_make_context_current(w.context);
    GlRenderer_Use(reinterpret_cast<const void *>(static_cast<intptr_t>(w.context)), FindGl);
    return true;
}

// Every window is the same canvas at the scene's size; a "software" window (the start-up
// dialog, shown at once) is drawn by WebGL too. Any other waits for the rest of the data.
bool Plat_OpenWindow(int width, int height, int, bool software, const char *title)
{
    WebState &w = Web();
    if (!software)
        web_wait_data();
    web_size_canvas(width, height);
    w.sceneWidth = width;
    w.sceneHeight = height;
    if (!MakeContext())
        return false;
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Plat_SetTitle(title);
    return true;
}

void Plat_PrepareGL() {}

// The browser's full screen, asked while the player's click still counts; the page
// scales the scene to the screen. Refused, the game plays on in the page.
int Plat_OpenFullScreen(int width, int height)
{
    if (!Plat_OpenWindow(width, height, 1, false, nullptr))
        return PLAT_FS_NO_CONTEXT;
    web_request_full_screen();
    return PLAT_FS_OK;
}

bool Plat_TryFullScreenRate(int, int, int) { return true; }
void Plat_FallbackFullScreen(int, int) {}
bool Plat_MakeCurrent() { return Web().context != 0; }

void Plat_SetTitle(const char *title)
{
    if (title && title[0] && title[0] != ' ')
        web_set_title(title);
}

// The browser runs between the game's frames only; a screen that waits in a loop of its
// own (a pause, a button held) lets it run every few milliseconds at the event pump. A
// frame pumps a handful of times: it is never cut (the page would show it half drawn).
static const double BUSY_LOOP_YIELD_MS = 8;
static const int BUSY_LOOP_POLLS = 200;
static int pollsSinceYield;

static void Yielded()
{
    Web().lastYieldMs = emscripten_get_now();
    pollsSinceYield = 0;
}

// The pads are read once a frame, as the browser has them after its turn.
bool Plat_Swap()
{
    web_wait_frame();
    Yielded();
    Web_PadsPoll();
    return true;
}

bool Plat_WindowActive() { return web_page_visible() != 0; }
void Plat_RaiseWindow() {}
int Plat_PollEvent()
{
    if (++pollsSinceYield > BUSY_LOOP_POLLS && emscripten_get_now() - Web().lastYieldMs > BUSY_LOOP_YIELD_MS) {
        Web_WaitingRead();
        emscripten_sleep(0);
        Yielded();
    }
    return PLAT_EVENT_NONE;
}

// A loop that waits (for a key to be let go, say) reads the keys as they are.
void Plat_IdleWait()
{
    Web_WaitingRead();
    emscripten_sleep(1);
    Yielded();
}
void Plat_Sleep(uint32_t ms)
{
    emscripten_sleep(ms);
    Yielded();
}
uint64_t Plat_Microseconds() { return (uint64_t)(emscripten_get_now() * 1000.0); }
bool Plat_Threads() { return false; }

void Plat_MessageBox(const char *first, const char *second) { web_message_box(first ? first : "", second ? second : ""); }
long Plat_Launch(const char *path) { return path ? web_open_page(path) : -1; }
