#include <deque>
#include <set>

#include "foundation/collections/collection_extensions.h"
#include "foundation/collections/dictionary_utils.h"
#include "foundation/collections/random_generators.h"
#include "foundation/collections/read_only_dictionary.h"
#include "foundation/collections/sort_util.h"
#include "foundation/records.h"
#include "support/world_test.h"

namespace {

using namespace Utils::DictionaryUtils;
using namespace GameBase::UtilsExt;
using testing::ElementsAre;
using CollectionsTest = testing_support::WorldTest;

template <class Collection>
using MapOf = engine::OrderedMap<int, std::shared_ptr<Collection>>;

TEST_F(CollectionsTest, InnerListsAndSetsAreMadeOnDemand) {
  MapOf<std::vector<int>> lists{{2, nullptr}};
  AddSubValue(AddSubValue(AddSubValue(lists, 1, 7, true), 1, 7, true), 1, 8, true);
  AddSubValue(lists, 1, 7, false);
  RemoveSubAt(RemoveSubAt(RemoveSubValue(lists, 1, 7), 1, -1), 1, 2);
  EXPECT_THAT(GetSubEnumerator(lists, 1), ElementsAre(8, 7));
  CollectionExtensions::ForEach(std::span(*lists[1]), [](int& item) { ++item; });
  EXPECT_THAT(GetSubEnumerator(lists, 1), ElementsAre(9, 8));
  ClearSub(ClearSub(lists, 1, true), 2, true);
  EXPECT_THAT(lists.Keys(), ElementsAre(2));

  MapOf<std::set<int>> sets;
  EXPECT_TRUE(ContainsSubValue(AddSubValue(sets, 1, 7), 1, 7));
  EXPECT_FALSE(ContainsSubValue(RemoveSubValue(sets, 1, 7), 1, 7));
}

TEST_F(CollectionsTest, InnerMapsQueuesAndStacks) {
  MapOf<std::map<char, int>> maps;
  EXPECT_EQ(GetSubValue(maps, 1, 'a'), 0);
  EXPECT_EQ(GetSubValue(AddSubValue(AddSubValue(maps, 1, 'a', 5, false), 1, 'a', 6, false), 1, 'a'), 5);
  EXPECT_TRUE(ContainsSubValue(AddSubValue(maps, 1, 'a', 6, true), 1, 6));
  EXPECT_FALSE(ContainsSubKey(RemoveSubKey(maps, 1, 'a'), 1, 'a'));

  MapOf<std::deque<int>> piles;
  SubPush(SubPush(SubEnqueue(SubEnqueue(piles, 1, 10), 1, 11), 2, 20), 2, 21);
  const std::array taken{SubDequeue(piles, 1), SubPeek(piles, 1), SubPop(piles, 2),
                         SubPop(piles, 2),     SubPop(piles, 2),  SubPop(piles, 3)};
  EXPECT_THAT(taken, ElementsAre(10, 11, 21, 20, 0, 0));
}

TEST_F(CollectionsTest, AReadOnlyViewFollowsItsDictionary) {
  engine::OrderedMap<int, int> map;
  ReadOnlyDictionary view(map);
  map[1] = 10;
  EXPECT_TRUE(view.Contains({1, 10}));
  EXPECT_EQ(view.TryGetValue(2), std::nullopt);
  std::array<std::pair<int, int>, 2> array{};
  view.CopyTo(array, 1);
  EXPECT_EQ(array[1].second, 10);
  EXPECT_THAT([&] { view.Remove(1); }, testing::ThrowsMessage<engine::Error>("This dictionary is read-only"));
}

TEST_F(CollectionsTest, RecordsSortByNamedMembers) {
  const auto nameless = MakeAngler(2, {}), ann = MakeAngler(2, "ann", true), bob = MakeAngler(2, "Bob"),
             zed = MakeAngler(1, "zed");
  std::vector list{ann, nameless, zed, bob};
  EXPECT_THAT(SortUtil::Sort(list, {"level", "!name"}), ElementsAre(zed, bob, ann, nameless));
  EXPECT_THAT(SortUtil::Sort(list, {"scores", "!vip", "name"}), ElementsAre(ann, nameless, bob, zed));
  EXPECT_THROW(SortUtil::Sort(list, {"weight"}), engine::KeyNotFoundError);
  EXPECT_THAT(list, ElementsAre(ann, nameless, bob, zed));
}

TEST_F(CollectionsTest, GeneratorsRepeatAndDifferOnEmptyRanges) {
  KVRTRandom random;
  EXPECT_EQ(random.Rand(5, 5), 5);
  EXPECT_EQ(random.Rand(), 2588401304u);
  EXPECT_EQ(random.Rand(10, 110), 44);
  EXPECT_EQ(random.Rand(-100), -38);
  EXPECT_EQ(RandGen::Rand(5, 5), 5);
  EXPECT_EQ(RandGen::Rand(), 1476151025u);
}

}  // namespace
