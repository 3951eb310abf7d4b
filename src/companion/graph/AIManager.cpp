/*
 * Connects a scene's graph image and settings to GraphService, then passes it the tracked series
 * each frame while tracking is on.
 */
#include "companion/graph/AIManager.h"

#include "companion/graph/GraphService.h"
#include "companion/tracking/DataTrackerService.h"
#include "platform/ui/Image.h"

namespace Game {

void AIManager::Start() {
    // Settings are passed by value, so later changes to this component's copy do not reach the
    // service.
    Services::Get<GraphService>().InitializeGraphManager(graphSettings, *rawImage, fontTexture);
}

void AIManager::Update() {
    if (GraphUI)
        GraphUI->SetActive(trackVariables);
    if (trackVariables)
        Services::Get<GraphService>().UpdateGraphManager(Services::Get<DataTrackerService>().GetAllSeries());
}

} // namespace Game
