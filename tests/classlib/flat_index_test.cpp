// The open-addressing index under the component names and the record lists:
// checked against a plain list by random operations with hashes so weak that
// probe chains are long, run over the end of the table and are broken by
// removals.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include <ampliform/classlib/flat_index.h>

namespace ampliform::vcl {
namespace {

struct Entry {
  int key;
  int id;
};

TEST(FlatIndexTest, AgreesWithAPlainListUnderInsertsAndRemovals) {
  // hashFor sends many keys to the same slot (and the same tag), so the
  // predicate alone tells them apart; the second table spreads them.
  const auto weak = [](int key) { return static_cast<std::uint64_t>(key % 5) << 40; };
  const auto spread = [](int key) {
    THashFeed feed;
    feed.Add(static_cast<std::uint64_t>(key));
    return feed.Value();
  };
  for (const auto& hashFor : {std::function<std::uint64_t(int)>(weak), {spread}}) {
    TFlatIndex<Entry> index;
    std::vector<Entry> reference;
    std::mt19937 random(7);
    int nextId = 0;
    for (int step = 0; step < 20000; ++step) {
      const int key = static_cast<int>(random() % 300);
      const auto sameKey = [&](const Entry& e) { return e.key == key; };
      const auto inReference = std::find_if(reference.begin(), reference.end(), sameKey);
      switch (random() % 3) {
        case 0:  // insert when absent, as the indexes above use it
          if (inReference == reference.end()) {
            index.Insert(hashFor(key), Entry{key, nextId});
            reference.push_back(Entry{key, nextId++});
          }
          break;
        case 1: {
          const bool erased = index.Erase(hashFor(key), sameKey);
          EXPECT_EQ(erased, inReference != reference.end()) << "step " << step;
          if (inReference != reference.end()) reference.erase(inReference);
          break;
        }
        default: {
          const Entry* found = index.Find(hashFor(key), sameKey);
          ASSERT_EQ(found != nullptr, inReference != reference.end()) << "step " << step;
          if (found != nullptr) {
            EXPECT_EQ(found->id, inReference->id);
          }
        }
      }
      ASSERT_EQ(index.Count(), reference.size());
    }
    // Everything left is still found after all the shifting.
    for (const Entry& e : reference) {
      const Entry* found =
          index.Find(hashFor(e.key), [&](const Entry& x) { return x.key == e.key; });
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->id, e.id);
    }
  }
}

TEST(FlatIndexTest, ClearAndReserveKeepItUsable) {
  TFlatIndex<int> index;
  EXPECT_EQ(index.Find(1, [](int) { return true; }), nullptr);  // empty, no table yet
  EXPECT_FALSE(index.Erase(1, [](int) { return true; }));
  index.Reserve(1000);
  for (int i = 0; i < 1000; ++i) index.Insert(static_cast<std::uint64_t>(i) << 32, i);
  index.Clear();
  EXPECT_TRUE(index.Empty());
  EXPECT_EQ(index.Find(5ull << 32, [](int v) { return v == 5; }), nullptr);
  index.Insert(5ull << 32, 5);
  ASSERT_NE(index.Find(5ull << 32, [](int v) { return v == 5; }), nullptr);
}

TEST(FlatIndexTest, HashFeedSeparatesPiecesAndMixesEveryByte) {
  const auto hashOf = [](std::initializer_list<std::string_view> pieces) {
    THashFeed feed;
    for (const auto piece : pieces) feed.Add(piece);
    return feed.Value();
  };
  EXPECT_EQ(hashOf({"ab", "c"}), hashOf({"ab", "c"}));
  EXPECT_NE(hashOf({"ab", "c"}), hashOf({"a", "bc"}));
  EXPECT_NE(hashOf({"", "x"}), hashOf({"x", ""}));
  // The slot comes from the upper half: names that differ in one letter
  // must not share it.
  EXPECT_NE(hashOf({"Button1"}) >> 32, hashOf({"Button2"}) >> 32);
}

}  // namespace
}  // namespace ampliform::vcl
