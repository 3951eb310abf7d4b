#include "platform/render/AtlasTexture.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/PaintedPages.h"
#include "support/EngineTest.h"
#include "support/Patience.h"

#include <thread>

namespace Platform {
namespace {

using Pages = Atlas::Pages;

constexpr size_t LayerBytes = size_t{Atlas::PageSide} * Atlas::PageSide * 4;

// The game's baked atlas on a headless context, drawn frame by frame as a window draws it.
class AtlasTextureTest : public EngineTest {
protected:
    static Pages Group(std::string_view name) { return Atlas::Get().PagesOf(name); }

    static Pages SceneArt(std::string_view scene, std::string_view map = {}) {
        Pages pages = Group(Atlas::SharedArt) | Group(scene) | Group(map);
        for (int page = 0; page < PaintedPages::Kept; ++page)
            pages.set(page);
        return pages;
    }

    // Frames that show a quad on each page of `shown`: enough for the texture to be made anew for the pages kept, and
    // then until the layers are full of those and the ones shown, for the pages are read on threads of their own.
    void Show(const Pages& shown, const Pages& kept) {
        constexpr int SettlingFrames = 60; // more than the pages kept must stay the same for
        const DrawList list = ListOf(shown, kept);
        const auto frame = [&] {
            atlas.Prepare(list);
            atlas.Preload();
        };
        for (int i = 0; i < SettlingFrames; ++i)
            frame();
        const Pages wanted = kept | shown;
        const auto isFull = [&] {
            const size_t room = std::min(wanted.count(), static_cast<size_t>(atlas.LayerCount()));
            return (Held() & shown) == shown && (Held() & wanted).count() == room;
        };
        ASSERT_TRUE(Testing::WaitUntil("the pages kept and shown to be read into the layers", isFull, [&] {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }));
    }

    static DrawList ListOf(const Pages& shown, const Pages& kept) {
        DrawList list;
        list.Reset({1080, 1920}, 1);
        list.keptPages = kept;
        for (int page = 0; page < Atlas::MaxPages; ++page)
            if (shown[page])
                list.DrawQuad({Vec2(0, 0), Vec2(8, 0), Vec2(0, 8), Vec2(8, 8)}, {}, page, {}, {});
        return list;
    }

    Pages Held() const {
        Pages held;
        for (int page = 0; page < std::ssize(atlas.Layers()); ++page)
            held[page] = atlas.Layers()[page] >= 0;
        return held;
    }

    OffscreenContext context;
    AtlasTexture atlas;
};

TEST_F(AtlasTextureTest, AScenesArtIsHeldAndTheLastScenesIsFreed) {
    const Pages menu = SceneArt("MainMenu"), game = SceneArt("GameScene", "Desert");
    ASSERT_TRUE(Group("MainMenu").any() && Group("Desert").any() && Group("Town").any());
    ASSERT_EQ((Group("MainMenu") & game).count(), 0);

    const int menuPage = static_cast<int>(Group("MainMenu")._Find_first());
    Show(Pages().set(menuPage), menu);
    EXPECT_EQ(Held(), menu);
    EXPECT_EQ(atlas.LayerCount(), static_cast<int>(menu.count()));

    // The first frames of the game show only some of its pages; the rest follow, and none of the menu's stays.
    const int gamePage = static_cast<int>(Group("GameScene")._Find_first());
    Show(Pages().set(gamePage), game);
    EXPECT_EQ(Held(), game);
    EXPECT_EQ(atlas.LayerCount(), static_cast<int>(game.count()));
    EXPECT_EQ((Held() & (Group("MainMenu") | Group("Town") | Group("Rare"))).count(), 0);
    // The enemies that the desert and the canyon share are held in both; the canyon's own art is not.
    EXPECT_TRUE((Group("Desert") & Group("Canyon")).any());
    ASSERT_TRUE((Group("Canyon") & ~Group("Desert")).any());
    EXPECT_EQ((Held() & Group("Canyon") & ~Group("Desert")).count(), 0);

    // A page that no scene keeps still shows, in the layer of one that the frame does not show. That one has no layer
    // to go to, so it is not read ahead to wait in memory beside the others.
    const int rarePage = static_cast<int>(Group("Rare")._Find_first());
    const Pages overGame = Pages().set(rarePage).set(0).set(1); // with its texts
    Show(overGame, game);
    EXPECT_TRUE(Held()[rarePage]);
    EXPECT_EQ((Held() & game).count(), game.count() - 1);
    EXPECT_EQ(atlas.LayerCount(), static_cast<int>(game.count()));
    const DrawList list = ListOf(overGame, game);
    for (int i = 0; i < 100; ++i) {
        atlas.Prepare(list);
        atlas.Preload();
        ASSERT_EQ(atlas.PagesReadAhead(), 0) << "frame " << i;
    }
}

TEST_F(AtlasTextureTest, TheBytesCountedAreThoseOfTheLayersThereAre) {
    const size_t before = ArrayTexture::Held().bytes;
    const Pages menu = SceneArt("MainMenu"), game = SceneArt("GameScene", "Desert");
    Show(menu, menu);
    EXPECT_EQ(atlas.Bytes(), menu.count() * LayerBytes);
    EXPECT_EQ(ArrayTexture::Held().bytes - before, atlas.Bytes());

    Show(game, game);
    EXPECT_EQ(atlas.Bytes(), game.count() * LayerBytes);
    EXPECT_EQ(ArrayTexture::Held().bytes - before, atlas.Bytes()); // the menu's texture is gone
    EXPECT_GE(ArrayTexture::Held().peakBytes - before, game.count() * LayerBytes);

    {
        const ArrayTexture picture(64, 32, 3, 2);
        EXPECT_EQ(ArrayTexture::Held().bytes - before, atlas.Bytes() + (64 * 32 + 32 * 16) * 3 * 4);
    }
    EXPECT_EQ(ArrayTexture::Held().bytes - before, atlas.Bytes());
}

} // namespace
} // namespace Platform
