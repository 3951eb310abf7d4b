/*
 * Has DataTrackerService rebuild its report once at the start and again after every wait.
 */
#include "companion/tracking/EmoManager.h"

#include "companion/tracking/DataTrackerService.h"
#include "core/OrrowinLogger.h"

namespace Game {

void EmoManager::Start() {
    OrrowinLogger::ClearLogFile();
    StartRoutine(ReportPeriodically());
}

Routine EmoManager::ReportPeriodically() {
    while (true) {
        Services::Get<DataTrackerService>().ReportAllTrackedData(/*debug=*/true);
        // _reportWait is read anew each round, so a change counts from the next wait.
        co_await WaitForSeconds(_reportWait);
    }
}

} // namespace Game
