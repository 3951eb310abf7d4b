#pragma once

#include <string_view>

#include "platform/storage/JsonDocument.h"

// Places in a document, written as steps between dots: a member's name, an index, or `field=text` for the first
// element whose field holds that text. "LevelData.0.Data", "player.weapons.peaceMakers", "Rows.id=wade.health".
namespace Playtest {

// Null where the path leads nowhere.
Platform::Json ValueAt(Platform::Json document, std::string_view path);

// The last step may name a new member, or be "+" for a new last element. Throws where the path leads nowhere.
void SetValueAt(Platform::Json& document, std::string_view path, Platform::Json value);

} // namespace Playtest
