/*
 * Keeps a kind and one field for each sub-kind; the kind decides which field counts. Setting a
 * sub-kind sets the kind too, and the name that comes out is what PoolManager registers a pool
 * under.
 */
#include "core/pools/PoolItem.h"

namespace Game {

PoolSubKind PoolItem::GetPoolItemType() const {
    switch (poolItemType) {
    case PoolItemType::Weapon: return weaponType;
    case PoolItemType::VFX: return vfxType;
    case PoolItemType::Collectible: return collectibleType;
    // Kinds without a sub-kind, such as Enemy, give the empty monostate.
    default: return {};
    }
}

void PoolItem::SetPoolItemType(PoolSubKind subKind) {
    const auto take = [&]<class Kind>(Kind& field, PoolItemType type) {
        if (const Kind* kind = std::get_if<Kind>(&subKind)) {
            field = *kind;
            poolItemType = type;
        }
    };
    // The variant holds one type, so at most one take below matches; an empty one leaves None.
    // Fields that do not match keep their old values, which the kind then hides.
    poolItemType = PoolItemType::None;
    take(weaponType, PoolItemType::Weapon);
    take(vfxType, PoolItemType::VFX);
    take(collectibleType, PoolItemType::Collectible);
}

std::string PoolItem::PoolItemName() const {
    switch (poolItemType) {
    case PoolItemType::Weapon: return EnumName(weaponType);
    case PoolItemType::VFX: return EnumName(vfxType);
    case PoolItemType::Collectible: return EnumName(collectibleType);
    default: return EnumName(poolItemType);
    }
}

} // namespace Game
