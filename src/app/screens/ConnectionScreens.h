#pragma once

namespace Game {

class GameDataLoader;
class VersionChecker;

// The two notices that can stop start-up. Each is built, hidden, below the component that shows it.
void BuildNoInternetPanel(GameDataLoader& loader);
void BuildUpdateDialog(VersionChecker& checker);

} // namespace Game
