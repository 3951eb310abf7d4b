/*
 * Turns each request into one JSON entry in the journal and keeps the scheduled notifications in a
 * list, which Schedule extends and CancelAll empties. Nothing here watches the clock, so a
 * notification stays listed after its fire time has passed.
 */
#include "platform/hosted/NotificationCenter.h"

#include <fmt/chrono.h>

namespace Platform {

void NotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    _journal.Write(Json()
                       .Set("channel", channel.id)
                       .Set("name", channel.name)
                       .Set("description", channel.description)
                       .Set("importance", static_cast<int>(channel.importance)));
}

void NotificationCenter::RequestPermission(std::string_view permission) {
    _journal.Write(Json().Set("requestPermission", permission));
}

void NotificationCenter::Schedule(Notification notification) {
    // Written in UTC and to the second: half past nine in the evening, two hours ahead of UTC,
    // becomes 19:30:00Z.
    const std::tm fireTime = fmt::gmtime(std::chrono::system_clock::to_time_t(notification.fireTime));
    _journal.Write(Json()
                       .Set("title", notification.title)
                       .Set("text", notification.text)
                       .Set("fireTime", fmt::format("{:%FT%TZ}", fireTime))
                       .Set("smallIcon", notification.smallIcon)
                       .Set("largeIcon", notification.largeIcon)
                       .Set("channel", notification.channelId));
    // Moved only now, because the journal entry above still reads its texts.
    _scheduled.push_back(std::move(notification));
}

void NotificationCenter::CancelAll() {
    _journal.Write(Json().Set("cancelAll", true));
    _scheduled.clear();
}

} // namespace Platform
