/*
 * Checks that loading an asset changes the shared config map and the caches only as asked. One
 * test runs a catalog manager over a config that loads and one that does not, then looks at the
 * events, the static ConfigMap and the logged errors. The other follows a named text file through
 * the asset cache by comparing pointers.
 */
#include "core/assets/Assets.h"
#include "combat/pickups/ScriptableCollectiblesConfig.h"
#include "combat/weapons/ScriptableWeaponConfig.h"
#include "core/assets/AddressableAssetsCatalogManager.h"
#include "core/assets/ConfigAsset.h"
#include "support/OutsideWorldTest.h"

namespace Game {
namespace {

using AssetsTest = OutsideWorldTest;

TEST_F(AssetsTest, OnlyConfigurationsThatLoadAreAnnounced) {
    AddressableAssetsCatalogCollection catalog;
    catalog.weapons.WeaponConfigRef = {"weapons", [] { return std::make_shared<ScriptableWeaponConfig>(); }};
    catalog.Collectibles.CollectiblesConfigRef = ConfigAsset<ScriptableCollectiblesConfig>("missing.json");
    // A config left from before stands here, so the null expected at the end shows that a failed
    // load clears the entry.
    ConfigMap::collectiblesConfig = std::make_shared<ScriptableCollectiblesConfig>();
    SceneObject& object = CreateObject("Catalogs");
    object.Add<AddressableAssetsCatalogManager>(catalog);
    int announced = 0;
    // Adds one only if the map already holds the config when the event arrives, so the order is
    // checked too.
    AddressableEvents::OnWeaponConfigLoaded.Subscribe(object, [&] { announced += ConfigMap::weaponConfig != nullptr; });
    AddressableEvents::OnCollectibleConfigLoaded.Subscribe(object, [] { ADD_FAILURE(); });
    RunFrames(3);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(ConfigMap::collectiblesConfig, nullptr);
    EXPECT_THAT(console.errors, testing::ElementsAre(testing::HasSubstr("missing.json")));
}

TEST_F(AssetsTest, NamedAssetsAreKeptOnlyWhenAskedTo) {
    const auto load = [](bool cache) { return Assets::Load<std::string>(cache, "backend/remote-config.json"); };
    const std::shared_ptr<std::string> kept = load(true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(load(true), kept);
    EXPECT_NE(load(false), kept);
    Assets::ClearCaches();
    // kept still owns the old string, so a newly loaded one cannot turn up at the same address.
    EXPECT_NE(load(true), kept);

    EXPECT_EQ(Assets::Instantiate(true, "Nobody"), nullptr);
    EXPECT_EQ(console.Count("Loaded Nobody but was null"), 1);
}

} // namespace
} // namespace Game
