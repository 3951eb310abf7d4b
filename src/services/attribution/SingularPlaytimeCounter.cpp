/*
 * Adds frame time to a stored playtime counter and sends each milestone as the counter reaches it.
 * A stored flag for each milestone decides what is still due, and the counter itself is written
 * only when the component is disabled, loses focus or quits.
 */
#include "services/attribution/SingularPlaytimeCounter.h"

#include "core/time/TimeService.h"
#include "platform/storage/Preferences.h"
#include "services/attribution/SingularEventsManager.h"

namespace Game {

namespace {

constexpr const char* CounterKey = "Singular_PlaytimeCounter";
constexpr const char* AllSentKey = "Singular_PlaytimeEventSent";

struct Milestone {
    double seconds;
    const char* sentKey;
    void (*send)();
};

// Must stay in ascending order, since only the next entry is compared. The last entry's flag also
// stands for the whole list.
constexpr Milestone Milestones[] = {
    {300, "Singular_Playtime5MinEventSent", SingularEventsManager::Playtime5Min},
    {600, "Singular_Playtime10MinEventSent", SingularEventsManager::Playtime10Min},
    {900, AllSentKey, SingularEventsManager::Playtime15Min},
};

bool IsSent(const char* key) {
    return Preferences::Get().GetInt(key) == 1;
}

} // namespace

void SingularPlaytimeCounter::Awake() {
    _nextMilestone = IsSent(AllSentKey) ? std::size(Milestones) : 0;
    SkipSentMilestones();
    _playtimeCounter = Preferences::Get().GetFloat(CounterKey);
}

void SingularPlaytimeCounter::Update() {
    if (IsFinished())
        return Destroy(*this);

    _playtimeCounter += Services::Get<TimeService>().DeltaTime();
    if (const Milestone& next = Milestones[_nextMilestone]; _playtimeCounter >= next.seconds) {
        next.send();
        // The flag, not the counter, prevents a repeat: if the counter resumes at 290 after the
        // 300 milestone went out, the skip moves on to 600.
        Preferences::Get().SetInt(next.sentKey, 1);
        SkipSentMilestones();
    }
}

void SingularPlaytimeCounter::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        StoreCounter();
}

bool SingularPlaytimeCounter::IsFinished() const {
    return _nextMilestone == std::size(Milestones);
}

void SingularPlaytimeCounter::SkipSentMilestones() {
    while (!IsFinished() && IsSent(Milestones[_nextMilestone].sentKey))
        ++_nextMilestone;
}

void SingularPlaytimeCounter::StoreCounter() const {
    if (!IsFinished())
        Preferences::Get().SetFloat(CounterKey, static_cast<float>(_playtimeCounter));
}

} // namespace Game
