#include "platform/render/Bitmap.h"

#include "platform/render/Atlas.h"
#include "platform/render/PaintedPages.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/EngineTest.h"

#include <fstream>

namespace Platform {
namespace {

using BitmapTest = EngineTest;

// A page of the baked atlas read in bands of 100 rows, the last one lower, is the page read whole; a file cut short is
// named in the error, and the bands before the cut have been given.
TEST_F(BitmapTest, APageReadInBandsIsThePageReadWhole) {
    const std::filesystem::path& file = Atlas::Get().PageFile(PaintedPages::Count);
    const Bitmap whole = Bitmap::LoadPng(file);
    Bitmap banded(whole.width, whole.height);
    int bands = 0;
    Bitmap::LoadPngInBands(file, 100, [&](const Bitmap& band, int top) {
        ASSERT_EQ(band.width, whole.width);
        ASSERT_LE(top + band.height, whole.height);
        std::copy_n(band.pixels.begin(), static_cast<std::ptrdiff_t>(band.width) * band.height,
                    banded.pixels.begin() + static_cast<std::ptrdiff_t>(top) * whole.width);
        ++bands;
    });
    EXPECT_EQ(bands, (whole.height + 99) / 100);
    EXPECT_TRUE(banded.pixels == whole.pixels);

    const TemporaryFolder folder;
    const std::filesystem::path cut = folder.PathOf("cut.png");
    std::filesystem::copy_file(file, cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(file) / 2);
    bands = 0;
    EXPECT_THROW(
        {
            try {
                Bitmap::LoadPngInBands(cut, 100, [&](const Bitmap&, int) { ++bands; });
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("cut.png"));
                throw;
            }
        },
        std::runtime_error);
    EXPECT_GT(bands, 0);
}

} // namespace
} // namespace Platform
