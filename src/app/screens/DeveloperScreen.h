#pragma once

namespace Game {

class GameModeSelection;

// The start screen's shortcuts for builds on development data. It starts hidden.
void BuildDeveloperScreen(GameModeSelection& selection);

} // namespace Game
