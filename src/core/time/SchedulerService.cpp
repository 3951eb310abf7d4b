/*
 * Draws a timetable's countdown with two decimals, outside the template's header.
 */
#include "core/time/SchedulerService.h"

#include "platform/render/Overlay.h"

namespace Game {

void DrawTimeToNextEvent(float seconds) {
    Overlay::Label({10, 10}, fmt::format("Time to next event: {:.2f}s", seconds));
}

} // namespace Game
