#include "app/AssetCatalog.h"
#include "app/features/CharactersSetup.h"
#include "app/features/CompanionSetup.h"
#include "app/features/DebugSetup.h"
#include "app/features/EnemiesSetup.h"
#include "app/features/PickupsSetup.h"
#include "app/features/RunSetup.h"
#include "app/features/SpireSetup.h"
#include "app/features/StartupSetup.h"
#include "app/features/TalkSetup.h"
#include "app/features/WeaponsSetup.h"
#include "app/scenes/Scenes.h"
#include "app/screens/DialogScreen.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/EnemyTemplates.h"
#include "app/templates/PickupTemplates.h"
#include "app/templates/WeaponTemplates.h"
#include "core/assets/AddressableAssetsCatalogManager.h"
#include "core/pools/PoolManager.h"
#include "data/GameDataManager.h"
#include "platform/render/Renderer.h"
#include "services/analytics/PulseSender.h"

namespace Game {

namespace {

std::vector<PoolData> AllPools() {
    std::vector<PoolData> all;
    for (const auto& family : {EffectPools(), EnemyPools(), PickupPools(), WeaponPools()})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

// Holds the chosen map's art from the scene's first frame, so that the texture is made once for a run, not again when
// the map is placed. Goes after the configuration's loader, on its object.
class MapArtKeeper final : public Component {
public:
    void Awake() override {
        try {
            Renderer::Get().KeepArt(GameDataManager::ChosenMap().name);
        } catch (const std::exception&) {
            // placing the map holds its art, a little later
        }
    }
};

} // namespace

void BuildGameScene(SceneObject& root) {
    SceneObject& assets = root.CreateChild("Assets");
    assets.Add<AddressableAssetsCatalogManager>(AssetCatalog());
    assets.Add<MapArtKeeper>();
    root.CreateChild("Pools").Add<PoolManager>(AllPools());
    AddSpire(root);
    AddWeaponRules(root);
    AddCharacters(root);
    AddCompanion(root);
    AddEnemies(root);
    AddMilestones(root);
    root.CreateChild("Pulses").Add<PulseSender>();
    AddDebugTools(root);
    AddRunRules(root);
    AddRunFlow(root);
    AddTalk(root);
    BuildDialogScreen(root);
    AddPickups(root);
}

} // namespace Game
