/*
 * Reads the shot recipes into a service; Get refers to that one copy, which is empty until
 * Preprocess has run.
 */
#include "app/templates/ShotRecipe.h"

#include "platform/storage/Files.h"

namespace Game {
namespace {

class ShotLibrary : public Service {
public:
    ShotRecipes recipes;

    void Preprocess() override { recipes = Files::LoadContent<ShotRecipes>("config/shots.json"); }
};

} // namespace

const ShotRecipes& ShotRecipes::Get() {
    return Services::Get<ShotLibrary>().recipes;
}

} // namespace Game
