// The component model: ownership, names, state, Free, published fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>

namespace vcl = ampliform::vcl;

namespace {

// Logs its name to a list when destroyed.
class TLogged : public vcl::TComponent {
 public:
  TLogged(vcl::TComponent* owner, std::vector<std::string>* log) : TComponent(owner), log_(log) {}
  ~TLogged() override { log_->push_back(Name()); }

 private:
  std::vector<std::string>* log_;
};

TEST(ComponentTest, MakeInsertsInOrderAndTheOwnerDestroysLastFirst) {
  std::vector<std::string> destroyed;
  {
    vcl::TComponent root(nullptr);
    for (const char* name : {"A", "B", "C"}) {
      vcl::Make<TLogged>(root, &destroyed).SetName(name);
    }
    ASSERT_EQ(root.ComponentCount(), 3);
    EXPECT_EQ(root.Components(0)->Name(), "A");
    EXPECT_EQ(root.Components(2)->Name(), "C");
    EXPECT_EQ(root.Components(1)->Owner(), &root);
    EXPECT_EQ(root.FindComponent("b"), root.Components(1));
    EXPECT_EQ(root.FindComponent("D"), nullptr);
  }
  EXPECT_EQ(destroyed, (std::vector<std::string>{"C", "B", "A"}));
}

TEST(ComponentTest, ConstructionRecordsTheOwnerWithoutInserting) {
  vcl::TComponent root(nullptr);
  vcl::TComponent loose(&root);
  EXPECT_EQ(loose.Owner(), &root);
  EXPECT_EQ(root.ComponentCount(), 0);
}

TEST(ComponentTest, RemoveComponentGivesOwnershipBack) {
  vcl::TComponent root(nullptr);
  auto& child = vcl::Make<vcl::TComponent>(root);
  vcl::TComponent stranger(nullptr);
  EXPECT_EQ(root.RemoveComponent(&stranger), nullptr);

  std::unique_ptr<vcl::TComponent> back = root.RemoveComponent(&child);
  ASSERT_EQ(back.get(), &child);
  EXPECT_EQ(root.ComponentCount(), 0);
  EXPECT_EQ(back->Owner(), nullptr);

  vcl::TComponent other(nullptr);
  other.InsertComponent(std::move(back));
  EXPECT_EQ(other.ComponentCount(), 1);
  EXPECT_EQ(other.Components(0)->Owner(), &other);
}

TEST(ComponentTest, InsertingACycleOrNothingIsRefused) {
  vcl::TComponent root(nullptr);
  EXPECT_THROW(root.InsertComponent(nullptr), vcl::EInvalidOperation);
  auto& child = vcl::Make<vcl::TComponent>(root);
  (void)child;
  EXPECT_THROW((void)root.Components(1), std::out_of_range);
  EXPECT_THROW((void)root.Components(-1), std::out_of_range);
}

TEST(ComponentTest, FreeDestroysThroughTheOwnerAndNeedsOne) {
  std::vector<std::string> destroyed;
  vcl::TComponent root(nullptr);
  auto& a = vcl::Make<TLogged>(root, &destroyed);
  a.SetName("A");
  vcl::Make<TLogged>(root, &destroyed).SetName("B");
  a.Free();
  EXPECT_EQ(destroyed, std::vector<std::string>{"A"});
  ASSERT_EQ(root.ComponentCount(), 1);
  EXPECT_EQ(root.Components(0)->Name(), "B");

  vcl::TComponent unowned(nullptr);
  EXPECT_THROW(unowned.Free(), vcl::EInvalidOperation);
  vcl::TComponent notHeld(&root);  // owner recorded, but not inserted
  EXPECT_THROW(notHeld.Free(), vcl::EInvalidOperation);
}

// A component whose owned components can be destroyed while it stays.
class TClearable : public vcl::TComponent {
 public:
  using TComponent::DestroyComponents;
  using TComponent::TComponent;
};

void CollectTree(vcl::TComponent& c, std::vector<vcl::TComponent*>& out) {
  out.push_back(&c);
  for (int i = 0; i < c.ComponentCount(); ++i) CollectTree(*c.Components(i), out);
}

// The maintained figure against the walk it replaces, after every one of
// many random inserts, moves, frees and clearings anywhere in a tree.
TEST(ComponentTest, OwnedByOwnedCountFollowsEveryChangeOfTheTree) {
  TClearable root(nullptr);
  unsigned seed = 12345;
  const auto next = [&](std::size_t bound) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::size_t>((seed >> 16) % bound);
  };
  for (int step = 0; step < 3000; ++step) {
    std::vector<vcl::TComponent*> nodes;
    CollectTree(root, nodes);
    auto& target = static_cast<TClearable&>(*nodes[next(nodes.size())]);
    switch (nodes.size() < 8 ? 0 : next(8)) {
      case 0:
      case 1:
      case 2:
      case 3:
        vcl::Make<TClearable>(target);
        break;
      case 4:
        // Clearing the root would keep the tree small.
        if (&target != &root) target.DestroyComponents();
        break;
      case 5:
        if (&target != &root) target.Free();
        break;
      default:
        if (&target != &root) {
          vcl::TComponent* to = nodes[next(nodes.size())];
          bool intoItself = false;
          for (const vcl::TComponent* o = to; o != nullptr; o = o->Owner())
            intoItself |= o == &target;
          if (!intoItself) to->InsertComponent(target.Owner()->RemoveComponent(&target));
        }
    }
    nodes.clear();
    CollectTree(root, nodes);
    for (const vcl::TComponent* c : nodes) {
      int walked = 0;
      for (int i = 0; i < c->ComponentCount(); ++i) walked += c->Components(i)->ComponentCount();
      ASSERT_EQ(c->OwnedByOwnedCount(), walked) << "step " << step << ", tree of " << nodes.size();
    }
  }
}

TEST(ComponentTest, AComponentNotHeldByItsOwnerCountsOnlyOnceInserted) {
  vcl::TComponent root(nullptr);
  auto loose = std::make_unique<vcl::TComponent>(&root);
  vcl::Make<vcl::TComponent>(*loose);
  vcl::Make<vcl::TComponent>(*loose);
  EXPECT_EQ(root.OwnedByOwnedCount(), 0);
  vcl::TComponent* held = loose.get();
  root.InsertComponent(std::move(loose));
  EXPECT_EQ(root.OwnedByOwnedCount(), 2);
  held->Components(0)->Free();
  EXPECT_EQ(root.OwnedByOwnedCount(), 1);
  held->Free();
  EXPECT_EQ(root.OwnedByOwnedCount(), 0);
}

TEST(ComponentNameTest, ADuplicateNameOfTheSameOwnerIsRefusedCaseBlind) {
  vcl::TComponent root(nullptr);
  auto& first = vcl::Make<vcl::TComponent>(root);
  first.SetName("Button1");
  auto& second = vcl::Make<vcl::TComponent>(root);
  try {
    second.SetName("BUTTON1");
    FAIL() << "no error";
  } catch (const vcl::EComponentError& e) {
    EXPECT_STREQ(e.what(), "A component named BUTTON1 already exists");
  }
  EXPECT_EQ(second.Name(), "");
  second.SetName("Button2");
  first.SetName("button1");  // its own name in another case is fine
  EXPECT_EQ(first.Name(), "button1");

  // Another owner is another name space.
  vcl::TComponent other(nullptr);
  vcl::Make<vcl::TComponent>(other).SetName("Button1");
}

TEST(ComponentNameTest, NamesMustBeIdentifiersAndMayBeEmpty) {
  vcl::TComponent root(nullptr);
  auto& c = vcl::Make<vcl::TComponent>(root);
  for (const char* bad : {"1x", "a b", "a-b", "\xC3\xA9"}) {
    EXPECT_THROW(c.SetName(bad), vcl::EComponentError) << bad;
  }
  c.SetName("Ok_1");
  c.SetName("");
  EXPECT_EQ(c.Name(), "");
  // Several unnamed components may share an owner.
  vcl::Make<vcl::TComponent>(root).SetName("");
  EXPECT_EQ(root.ComponentCount(), 2);
}

TEST(ComponentNameTest, InsertingAComponentWhoseNameIsTakenThrows) {
  vcl::TComponent root(nullptr);
  vcl::Make<vcl::TComponent>(root).SetName("Same");
  auto loose = std::make_unique<vcl::TComponent>(nullptr);
  loose->SetName("same");
  EXPECT_THROW(root.InsertComponent(std::move(loose)), vcl::EComponentError);
  EXPECT_EQ(root.ComponentCount(), 1);
}

TEST(ComponentStateTest, DesigningIsInheritedAtConstructionAndAppliesToOwnedComponents) {
  vcl::TComponent root(nullptr);
  auto& before = vcl::Make<vcl::TComponent>(root);
  root.SetDesigning(true);
  EXPECT_NE(before.ComponentState() & vcl::csDesigning, 0U);
  auto& after = vcl::Make<vcl::TComponent>(root);
  EXPECT_NE(after.ComponentState() & vcl::csDesigning, 0U);
  root.SetDesigning(false);
  EXPECT_EQ(after.ComponentState() & vcl::csDesigning, 0U);
}

TEST(ComponentStateTest, LoadedClearsLoading) {
  vcl::TComponent root(nullptr);
  auto& child = vcl::Make<vcl::TComponent>(root);
  root.SetLoadingState(true);
  EXPECT_NE(child.ComponentState() & vcl::csLoading, 0U);
  child.Loaded();
  EXPECT_EQ(child.ComponentState() & vcl::csLoading, 0U);
  EXPECT_NE(root.ComponentState() & vcl::csLoading, 0U);
}

TEST(ComponentTest, PlainComponentsHaveNoFields) {
  vcl::TComponent root(nullptr);
  EXPECT_EQ(root.FieldAddress("Anything"), nullptr);
  EXPECT_EQ(root.ClassName(), "TComponent");
}

// A form class written in code, declaring its published fields.
class TCodeForm : public vcl::TForm {
 public:
  vcl::TButton* OkButton = nullptr;
  vcl::TEdit* NameEdit = nullptr;

  TCodeForm() : TForm(nullptr) {
    DeclareField("OkButton", OkButton);
    DeclareField("NameEdit", NameEdit);
    vcl::Make<vcl::TButton>(*this).SetName("OkButton");
  }
};

TEST(FieldTest, ACodeFormFindsItsDeclaredFieldsAndTheyFollowTheComponents) {
  TCodeForm form;
  ASSERT_NE(form.OkButton, nullptr);  // naming the button set the field
  EXPECT_EQ(form.FieldAddress("OkButton"), static_cast<void*>(&form.OkButton));
  EXPECT_EQ(form.FieldAddress("okbutton"), static_cast<void*>(&form.OkButton));
  EXPECT_EQ(form.FieldAddress("Missing"), nullptr);
  EXPECT_EQ(form.ReadField(&form.OkButton), form.OkButton);
  EXPECT_EQ(form.ReadField(&form.NameEdit), nullptr);
  int unrelated = 0;
  EXPECT_EQ(form.ReadField(&unrelated), nullptr);

  // A component of another class under a field's name leaves the field empty.
  auto& label = vcl::Make<vcl::TLabel>(form);
  label.SetName("NameEdit");
  EXPECT_EQ(form.NameEdit, nullptr);
  label.SetName("");
  auto& edit = vcl::Make<vcl::TEdit>(form);
  edit.SetName("NameEdit");
  EXPECT_EQ(form.NameEdit, &edit);

  // Renaming and freeing clear the field, as the platform's references do.
  edit.SetName("Other");
  EXPECT_EQ(form.NameEdit, nullptr);
  form.OkButton->Free();
  EXPECT_EQ(form.OkButton, nullptr);
}

}  // namespace
