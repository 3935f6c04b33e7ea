// Exclusion texts, record lookups and the component count of a form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace ampliform::testing {
namespace {

struct SplitCase {
  const char* text;
  std::vector<std::string> items;
};

TEST(SplitNames, FollowsTheSeparatorRulesExactly) {
  const SplitCase cases[] = {
      {"A;B", {"A", "B"}}, {"A;B;", {"A", "B"}},  {";A", {"", "A"}}, {"A;;B", {"A", "", "B"}},
      {";", {""}},         {"A; B", {"A", " B"}}, {"", {}},          {"A;a;A", {"A", "a", "A"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitNames(c.text), c.items) << "text '" << c.text << "'";
}

TEST(ExclusionList, IsCaseBlindAndKeepsItemsAsWritten) {
  TExclusionList list;
  list.Rebuild("button1;Édith; Panel");
  EXPECT_TRUE(list.Contains("Button1"));
  EXPECT_TRUE(list.Contains("BUTTON1"));
  EXPECT_TRUE(list.Contains("éDITH"));
  EXPECT_FALSE(list.Contains("Panel"));  // the blank belongs to the item
  EXPECT_TRUE(list.Contains(" panel"));
  EXPECT_EQ(list.Items().Count(), 3);
  list.Rebuild("");
  EXPECT_FALSE(list.Contains("button1"));
  EXPECT_EQ(list.Items().Count(), 0);
}

TEST(CtrlList, FirstMatchWinsAndPackKeepsOrder) {
  TCtrlList list;
  for (const char* name : {"A", "B", "A", "C"}) {
    auto r = std::make_unique<TCtrlInfo>();
    r->Name = name;
    list.Add(std::move(r));
  }
  EXPECT_EQ(list.IndexOf({}, "A"), 0);
  EXPECT_EQ(list.IndexOf({}, "a"), -1);  // record lookups are exact
  list.DisposeAt(0);
  list.DisposeAt(1);
  list.Pack();
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0]->Name, "A");
  EXPECT_EQ(list[1]->Name, "C");
  EXPECT_EQ(list.IndexOf({}, "A"), 0);
  EXPECT_EQ(list.IndexOf({}, "B"), -1);
}

TEST(CtrlList, GroupsByFrameInListOrderAndSurviveDisposal) {
  TCtrlList list;
  const std::pair<const char*, const char*> records[] = {
      {"F1", "A"}, {"F2", "A"}, {"F1", "B"}, {"F1", "A"}, {"F2", "C"}};
  for (const auto& [frame, name] : records) {
    auto r = std::make_unique<TCtrlInfo>();
    r->ParentName = frame;
    r->Name = name;
    list.Add(std::move(r));
  }
  EXPECT_EQ(list.IndexOf("F1", "A"), 0);
  EXPECT_EQ(list.IndexOf("F2", "A"), 1);
  EXPECT_EQ(list.IndexOf("", "A"), -1);
  // A hint at a later record of a key held twice does not win over the first.
  EXPECT_EQ(list.IndexOf("F1", "A", 3), 0);
  EXPECT_EQ(list.IndexOf("F2", "C", 4), 4);
  EXPECT_EQ(list.IndexOf("F2", "C", 99), 4);
  const TParentGroups& groups = list.GroupByParent();
  const auto members = [&](const char* frame) {
    std::vector<int> out;
    for (int i = groups.First(frame); i >= 0; i = groups.Next(i)) out.push_back(i);
    return out;
  };
  // Disposing of records while the groups are walked changes nothing in them.
  list.DisposeAt(0);
  list.DisposeAt(2);
  EXPECT_EQ(members("F1"), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(members("F2"), (std::vector<int>{1, 4}));
  EXPECT_TRUE(members("F3").empty());
  // Before Pack a disposed record is found no more; after it the duplicate
  // that followed is the first of its key.
  EXPECT_EQ(list.IndexOf("F1", "A"), -1);
  list.Pack();
  EXPECT_EQ(list.IndexOf("F1", "A"), 1);
  EXPECT_EQ(list.IndexOf("F1", "B"), -1);
}

TEST(CtrlList, GroupsFollowLaterAddsAndPack) {
  TCtrlList list;
  const auto add = [&](const char* frame, const char* name) {
    auto r = std::make_unique<TCtrlInfo>();
    r->ParentName = frame;
    r->Name = name;
    list.Add(std::move(r));
  };
  const auto members = [&](const char* frame) {
    std::vector<std::string> out;
    const TParentGroups& groups = list.GroupByParent();
    for (int i = groups.First(frame); i >= 0; i = groups.Next(i)) {
      if (!list.IsNil(i)) out.push_back(list[i]->Name);
    }
    return out;
  };
  add("F1", "A");
  add("F2", "B");
  EXPECT_EQ(members("F1"), std::vector<std::string>{"A"});
  add("F1", "C");  // after the groups were made
  add("F3", "D");
  EXPECT_EQ(members("F1"), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(members("F3"), std::vector<std::string>{"D"});
  list.DisposeAt(0);
  list.DisposeAt(1);
  list.Pack();
  add("F2", "E");
  EXPECT_EQ(members("F1"), std::vector<std::string>{"C"});
  EXPECT_EQ(members("F2"), std::vector<std::string>{"E"});
  EXPECT_EQ(list.GroupByParent().First("F2"), 2);
  list.Clear();
  EXPECT_EQ(list.GroupByParent().First("F1"), -1);
}

// Pack renumbers the index, whether many records move or a few at the end:
// every key is found at its new position and the removed ones are gone.
TEST(CtrlList, PackRenumbersTheIndexOfUniqueKeys) {
  struct Case {
    const char* what;
    std::vector<int> removed;
  };
  std::vector<int> everySeventh;
  for (int i = 0; i < 200; i += 7) everySeventh.push_back(i);
  const Case cases[] = {
      {"every seventh", everySeventh},
      {"the first", {0}},
      {"the last", {199}},
      {"two near the end", {195, 198}},
      {"the last three", {197, 198, 199}},
  };
  for (const Case& c : cases) {
    TCtrlList list;
    for (int i = 0; i < 200; ++i) {
      auto r = std::make_unique<TCtrlInfo>();
      r->Name = std::string("C").append(std::to_string(i));
      if (i % 2 != 0) r->ParentName.assign(1, 'F');
      list.Add(std::move(r));
    }
    for (const int i : c.removed) list.DisposeAt(i);
    list.DisposeAt(c.removed.front());  // twice: nothing more happens
    list.Pack();
    int expected = 0;
    for (int i = 0; i < 200; ++i) {
      const std::string name = std::string("C").append(std::to_string(i));
      const char* frame = i % 2 == 0 ? "" : "F";
      if (std::find(c.removed.begin(), c.removed.end(), i) != c.removed.end()) {
        EXPECT_EQ(list.IndexOf(frame, name), -1) << c.what << ": " << name;
      } else {
        ASSERT_EQ(list.IndexOf(frame, name), expected) << c.what << ": " << name;
        EXPECT_EQ(list[expected]->Name, name);
        ++expected;
      }
    }
    EXPECT_EQ(list.Count(), expected) << c.what;
    // A record added after Pack takes the next position and is found there.
    auto r = std::make_unique<TCtrlInfo>();
    r->Name = "C0";
    list.Add(std::move(r));
    EXPECT_EQ(list.IndexOf("", "C0"), c.removed.front() == 0 ? expected : 0) << c.what;
  }
}

class RecordsTest : public CoreFormTest {};

TEST_F(RecordsTest, RecordLookupIsExactWhileExclusionIsCaseBlind) {
  auto& amp = Drop();
  Add("Button1", 10, 10, 80, 25);
  Add("Button2", 10, 50, 80, 25);
  amp.SetNoResizeCtl("button2");
  amp.Loaded();
  TAmpliformTestPeer peer(amp);
  EXPECT_GE(peer.IndexOfCtrl("Button1"), 0);
  EXPECT_EQ(peer.IndexOfCtrl("BUTTON1"), -1);
  EXPECT_EQ(peer.IndexOfCtrl("Button2"), -1) << "excluded by a name in another case";
}

TEST_F(RecordsTest, ControlWithoutPublishedFontGetsNoSnapshot) {
  auto& amp = Drop();
  Add<vcl::TShape>("Shape1", 5, 5, 20, 20);
  amp.Loaded();
  const TCtrlInfo* r = TAmpliformTestPeer(amp).Record("Shape1");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Font, nullptr);
  EXPECT_TRUE(r->ParentFont);
  EXPECT_TRUE(r->OrgParentFont);
}

TEST_F(RecordsTest, SubComponentsCountWithoutChildRecords) {
  auto& amp = Drop();
  Add<vcl::TLabeledEdit>("Labeled1", 10, 30, 100, 21);
  auto& frame = Add<vcl::TFrame>("Frame1", 200, 10, 200, 200);
  Add(frame, frame, "FB1", 5, 5, 50, 20);
  Add(frame, frame, "FB2", 5, 35, 50, 20);
  auto& shapeInFrame = vcl::Make<vcl::TShape>(frame);
  shapeInFrame.SetName("FShape");
  shapeInFrame.SetParent(&frame);
  amp.Loaded();
  TAmpliformTestPeer peer(amp);
  EXPECT_EQ(peer.CountChildComponents(), 1 + 3);
  EXPECT_EQ(peer.ChildCtlCnt(), 4);
  EXPECT_EQ(peer.Record("Frame1")->ChildCtlCnt, 3);
  EXPECT_EQ(peer.Record("Labeled1")->ChildCtlCnt, 0);
  EXPECT_EQ(peer.ChildCtrls().Count(), 3);  // FB1, FB2 and the shape: all controls
  EXPECT_NE(peer.ChildRecord("Frame1", "FB2"), nullptr);
}

}  // namespace
}  // namespace ampliform::testing
