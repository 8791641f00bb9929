// The contact sheet step: it draws whatever pictures exist and never fails the build
// because some are missing or unreadable.
#include "tests/forge_screens/Picture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder. dir is initialised from folder's path, so folder must
// stay declared before dir, because members are initialised in declaration order.
class ContactSheetRun : public ::testing::Test {
protected:
    // If the folder could not be made, the test stops here before the tool runs.
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    int run() { return testsupport::runTool(FORGE_CONTACT_TOOL, {dir.string()}); }
    screentest::Picture sheet() const { return screentest::loadPicture((dir / "contact_sheet.png").string()); }
    testsupport::TempFolder folder;
    const fs::path dir = folder.path();
};

TEST_F(ContactSheetRun, WritesASheetEvenWithoutPictures) {
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(sheet().ok());
}

TEST_F(ContactSheetRun, SkipsOverUnreadablePictures) {
    fs::create_directories(dir / "data/sprites");
    // A text file with a .bmp name gives the tool a picture file it cannot read.
    std::ofstream(dir / "data/sprites/broken.bmp") << "not a picture";
    // One real picture from the generated game folder sits beside the broken one.
    fs::copy_file(screentest::gameFile("data/sprites/tick.bmp"), dir / "data/sprites/tick.bmp");
    EXPECT_EQ(run(), 0);
    const screentest::Picture withTwo = sheet();
    ASSERT_TRUE(withTwo.ok());
    EXPECT_GT(withTwo.width, 400);
}

} // namespace
