// The web backend's audio device: Web Audio pulling the game's own mixer. A script
// processor on the page asks for AUDIO_DEVICE_BUFFER_FRAMES frames at a time, between the
// game's frames (there is one thread), and plays them at the game's rate. Browsers start
// sound only after a gesture: the page resumes it at the first click, tap or key. A
// hidden tab is silent; the sound comes back with the tab.
#include "engine/platform/AudioDevice.h"

#include <emscripten.h>
#include <vector>

namespace {

AudioPullFn pullFunction = nullptr;
std::vector<int16_t> frames;

EM_JS(int, web_audio_start, (int rate, int channels, int bufferFrames), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context)
        return 0;
    try {
        var context = new Context({sampleRate: rate});
        var node = context.createScriptProcessor(bufferFrames, 0, channels);
        node.onaudioprocess = function(e) {
            var out = e.outputBuffer, n = out.length;
            var at = Module._WebAudio_Pull(n) >> 1;
            var left = out.getChannelData(0), right = out.getChannelData(1);
            for (var i = 0; i < n; i++) {
                left[i] = HEAP16[at + 2 * i] / 32768;
                right[i] = HEAP16[at + 2 * i + 1] / 32768;
            }
        };
        node.connect(context.destination);
        var wake = function() {
            if (!document.hidden && context.state === 'suspended')
                context.resume();
        };
        ['pointerdown', 'keydown', 'touchend'].forEach(function(kind) {
            window.addEventListener(kind, wake, true);
        });
        document.addEventListener('visibilitychange', function() {
            if (document.hidden)
                context.suspend();
            else
                wake();
        });
        Module.zumboAudio = {context: context, node: node};
        wake();
        return 1;
    } catch (e) {
        console.info('ZumboRumble: no sound: ' + e);
        return 0;
    }
});

EM_JS(void, web_audio_stop, (), {
    var a = Module.zumboAudio;
    if (!a)
        return;
    a.node.onaudioprocess = null;
    a.node.disconnect();
    a.context.close();
    Module.zumboAudio = null;
});

} // namespace

// Called by the page's script processor: the frames it asked for, interleaved, in the
// module's memory.
extern "C" EMSCRIPTEN_KEEPALIVE int16_t *WebAudio_Pull(int count)
{
    frames.assign((size_t)count * AUDIO_DEVICE_CHANNELS, 0);
    if (pullFunction && count > 0)
        pullFunction(frames.data(), count);
    return frames.data();
}

bool AudioDevice_Open(AudioPullFn pull)
{
    if (!pull || pullFunction)
        return pull && pullFunction == pull;
    pullFunction = pull;
    if (!web_audio_start(AUDIO_DEVICE_RATE, AUDIO_DEVICE_CHANNELS, AUDIO_DEVICE_BUFFER_FRAMES)) {
        pullFunction = nullptr;
        return false;
    }
    return true;
}

void AudioDevice_Close()
{
    web_audio_stop();
    pullFunction = nullptr;
}

bool AudioDevice_IsOpen() { return pullFunction != nullptr; }
