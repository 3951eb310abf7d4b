/*
 * Keeps, for each character, the game time from which it can be hurt again; a first touch enters
 * the present time and so hits at once.
 */
#include "enemies/ContactCooldowns.h"

#include "combat/characters/ICharacter.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyEvents.h"

namespace Game {

void ContactCooldowns::Touch(const SceneObject& other, int damage, float cooldown) {
    ICharacter* const character = other.Get<ICharacter>();
    const TimeService& time = Services::Get<TimeService>();
    if (!character || time.IsPaused.Value())
        return;

    auto entry = std::ranges::find(_entries, character->Id(), &Entry::characterId);
    if (entry == _entries.end())
        entry = _entries.insert(entry, {character->Id(), time.Time()});
    // After a hit at 10 with a cooldown of 1, a touch at 10.9 is ignored and one at 11 hits.
    if (entry->nextHitTime > time.Time())
        return;
    entry->nextHitTime = time.Time() + cooldown;
    character->TakeDamage(damage);
    EnemyEvents::OnEnemyAttacks.Invoke();
}

} // namespace Game
