#pragma once

#include <variant>

#include "combat/effects/VFXType.h"
#include "combat/pickups/CollectibleType.h"
#include "combat/weapons/WeaponType.h"
#include "core/Prelude.h"

namespace Game {

NAMED_ENUM(PoolItemType, None, Weapon, VFX, Enemy, EnemyBoss, Collectible, DamageText);

using PoolSubKind = std::variant<std::monostate, WeaponType, VFXType, CollectibleType>;

class IPoolItem {
public:
    virtual PoolSubKind GetPoolItemType() const = 0;
    virtual void SetPoolItemType(PoolSubKind subKind) = 0;
    // The item's main component, such as its enemy or collectible.
    virtual Component* PoolItemClass() const = 0;
    virtual void SetPoolItemClass(Component* main) = 0;

protected:
    ~IPoolItem() = default;
};

// Tells which pool a template's clones belong to: `object.Add<PoolItem>(VFXType::Hit)`, or
// `object.Add<PoolItem>(PoolItemType::Enemy, &controller)`. A template without one gives the pool its own name.
class PoolItem final : public Component, public IPoolItem {
public:
    PoolItemType poolItemType = PoolItemType::None;
    WeaponType weaponType{};
    VFXType vfxType{};
    CollectibleType collectibleType{};

    explicit PoolItem(PoolItemType type = PoolItemType::None, Component* main = nullptr)
        : poolItemType(type), _poolItemClass(main) {}
    explicit PoolItem(PoolSubKind subKind, Component* main = nullptr) : _poolItemClass(main) {
        SetPoolItemType(subKind);
    }

    PoolSubKind GetPoolItemType() const override;
    void SetPoolItemType(PoolSubKind subKind) override;
    Component* PoolItemClass() const override { return _poolItemClass; }
    void SetPoolItemClass(Component* main) override { _poolItemClass = main; }

    // The name of the sub-kind, or else of the kind.
    std::string PoolItemName() const;

private:
    Ref<Component> _poolItemClass;
};

} // namespace Game
