// Screens counted in frames take their whole time on a display that honours vertical
// retrace, though most of their frames are drawn like the one before and so are not
// swapped (a swap that does not happen does not wait for the retrace): a frame not
// swapped keeps the pace of the frames shown.
#include <functional>

#include "frontend/GameOver.h"
#include "tests/frontend/FrontendFixture.h"

using namespace frontendtest;

namespace {

const int kRetraceHz = 60;

class FramePaceTest : public FrontendFixture {};

TEST_F(FramePaceTest, ScreensCountedInFramesTakeTheirWholeTime) {
    const struct {
        const char *what;
        std::function<void()> run;
    } cases[] = {
        {"the high-score table", [] { LaunchHighscores(-1); }},
        {"game over", [] {
             if (GameOv_LoadGfx())
                 GameOv_Do();
             GameOv_FreeGfx();
         }},
    };
    openWindow();
    ASSERT_TRUE(InitialiseCursors());   // the pointer's animation changes a frame now and then
    Headless::setMouse(600, 400);
    Headless::setRetraceDisplay(kRetraceHz);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        uint64_t firstMicros = 0, lastMicros = 0;
        uint32_t flips = 0;
        onFlip([&](uint32_t) {
            lastMicros = Headless::clockMicros();
            if (flips++ == 0)
                firstMicros = lastMicros;
        });
        const uint32_t skippedBefore = Headless::skippedSwaps();
        c.run();
        const uint32_t skipped = Headless::skippedSwaps() - skippedBefore;
        ASSERT_GT(flips, 1000u);
        EXPECT_GT(skipped, flips / 2) << "most frames are like the one before";
        const double frameMs = (lastMicros - firstMicros) / 1000.0 / (flips - 1);
        EXPECT_NEAR(frameMs, 1000.0 / kRetraceHz, 0.7) << flips << " frames, " << skipped << " not swapped";
    }
    FreeCursors();
}

} // namespace
