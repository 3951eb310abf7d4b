/*
 * Follows pooled objects from the building of their pools through acquiring, delayed return and
 * reuse. Build sets up a manager, lets it become ready and counts the ready events, and the tests
 * then work through the manager or one pool's interface. Object names and pointer equality show
 * which item was handed out.
 */
#include <set>

#include "core/pools/PoolControllerList.h"
#include "core/pools/PoolItem.h"
#include "core/pools/PoolManager.h"
#include "core/time/TimeService.h"
#include "platform/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

// The pool of this template is found as "Hit", after its PoolItem's kind. Plain has no PoolItem,
// so its pool goes by the template's name.
const Template Spark{"Spark", [](SceneObject& object) { object.Add<PoolItem>(VFXType::Hit); }};
const Template Plain{"Plain", [](SceneObject&) {}};

class PoolTest : public EngineTest {
protected:
    PoolManager& Build(std::vector<PoolData> data) {
        PoolManager& pools = CreateObject("Pools").Add<PoolManager>(std::move(data));
        PoolEvents::OnPoolReady.Subscribe(pools, [this] { ++readyCount; });
        // Before the pools are ready a request gives null and logs no error; the exact error lists
        // in the tests depend on that.
        EXPECT_EQ(pools.Instantiate("Hit"), nullptr);
        RunSeconds(0.2f);
        return pools;
    }

    int readyCount = 0;
};

TEST_F(PoolTest, PoolsAreNamedByKindAndGrowOnlyWhenAskedTo) {
    PoolManager& pools = Build({{Spark, 2, 1, 3}, {Plain, 1, 0, 0}});
    EXPECT_EQ(readyCount, 1);
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i)
        names.push_back(pools.Instantiate("Hit")->gameObj->name);
    // Two items exist at first and the last made goes out first. The third call makes Spark 3, and
    // the fourth gets Spark 2 again, as no more than three are made.
    EXPECT_THAT(names, ElementsAre("Spark 2", "Spark 1", "Spark 3", "Spark 2"));

    // Items come out inactive; the caller switches them on.
    EXPECT_FALSE(pools.Instantiate("Plain")->gameObj->IsActive());
    EXPECT_EQ(pools.Instantiate("Plain"), nullptr);
    EXPECT_EQ(pools.Instantiate("Spark"), nullptr);
    EXPECT_THAT(console.errors, ElementsAre("Pool is empty. PoolName: Plain Plain", "Pool Spark is not found"));
}

TEST_F(PoolTest, NeverReadyWithABrokenEntry) {
    EXPECT_FALSE(Build({{Spark}, {}}).IsReady());
    EXPECT_EQ(readyCount, 0);
    EXPECT_THAT(console.errors, ElementsAre("Pool StackBased 1 has no asset reference"));
}

TEST_F(PoolTest, ReturningEndsTheItemsLifeAndCountsOnce) {
    IPoolController& pool = *Build({{Spark, 2}}).GetPool("Hit");
    PooledObject* item = pool.Acquire();
    item->gameObj->SetParent(&CreateObject("Muzzle"));
    Tweens::DelayedCall(item->poolItem, 0.5f, [] { ADD_FAILURE(); });
    // Of these four returns only one may count, and the delayed ones must not reach into the
    // item's next use.
    pool.Return(item, 0.5f);
    pool.Return(item);
    pool.Return(item);
    pool.Return(item, 0.5f);
    EXPECT_EQ(item->gameObj->Parent(), &pool.Host());

    ASSERT_EQ(pool.Acquire(), item);
    // Had the item been put back twice, it would come out twice in a row.
    EXPECT_NE(pool.Acquire(), item);
    item->gameObj->SetActive(true);
    RunSeconds(1);
    EXPECT_TRUE(item->gameObj->IsActive());
}

TEST_F(PoolTest, DelayedReturnWaitsOutAPause) {
    IPoolController& pool = *Build({{Spark}}).GetPool("Hit");
    PooledObject* item = pool.Acquire();
    item->gameObj->SetActive(true);
    pool.Return(item, 0.5f);
    Services::Get<TimeService>().RequestPause(&pool);
    RunSeconds(2);
    Services::Get<TimeService>().FreePause(&pool);
    // The two paused seconds do not count: 0.4 s of the 0.5 s have passed here, and 0.6 s after
    // the next run.
    RunSeconds(0.4f);
    EXPECT_TRUE(item->gameObj->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(item->gameObj->IsActive());
}

TEST_F(PoolTest, ListPoolNeverReadsOutsideItsItems) {
    PoolControllerList& pool = *Build({{Plain, 1, 0, 0, PoolType::ArrayBased}}).GetPoolListBased("Plain");
    PooledObject *first = pool.Acquire(), *second = pool.Acquire();
    EXPECT_EQ(pool.Count(), 11);
    pool.Return(first);
    // The next item goes by place in the list, not by which object came back. The five returns
    // below step back no further than the first place.
    EXPECT_EQ(pool.Acquire(), second);
    for (int i = 0; i < 5; ++i)
        pool.Return(second);
    EXPECT_EQ(pool.Acquire(), first);
    EXPECT_EQ(pool.GetGameObject(-1), nullptr);
    EXPECT_EQ(pool.GetGameObject(11), nullptr);
}

TEST_F(PoolTest, EnemyIdsRepeatAfterTwoThousand) {
    PoolManager& pools = Build({});
    std::vector<int> ids(2001);
    std::ranges::generate(ids, [&] { return pools.GetEnemyID(); });
    EXPECT_EQ(ids[2000], ids[0]);
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 2000u);
}

} // namespace
} // namespace Game
