// Published properties, the class registry and the palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>

namespace vcl = ampliform::vcl;

namespace {

// Exercises published property access, class lookup by name and the palette list, using a
// component declared here and the library's own controls. A static class info holds the parent
// link, the property table and the factory. GetPropInfo finds an entry by name in it, and the
// entry then reads or writes the instance handed to it. The registry and palette tests work on
// program-wide lists, so the class infos they register have static lifetime and palette growth is
// measured against a count taken first.
enum TGear { gtLow, gtMiddle, gtHigh };

// A class declared outside the class library, the way the component declares
// its own: static TClassInfo with TComponent as parent, ClassInfo override.
class TGearbox : public vcl::TComponent {
 public:
  explicit TGearbox(vcl::TComponent* owner) : TComponent(owner) {}
  static const vcl::TClassInfo& StaticClassInfo();
  [[nodiscard]] const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] int Speed() const { return speed_; }
  void SetSpeed(int v) { speed_ = v; }
  [[nodiscard]] TGear Gear() const { return gear_; }
  void SetGear(TGear g) { gear_ = g; }
  // Published by name alone: MethodProperty gets no pointer to this member, unlike Speed and Gear
  // with their getters and setters.
  std::function<void()> OnShift;

 private:
  int speed_ = 0;
  TGear gear_ = gtLow;
};

const vcl::TClassInfo& TGearbox::StaticClassInfo() {
  // Built on the first call and the same object ever after, so its address can stand for the
  // class, as the registry tests rely on. Calling the parent's StaticClassInfo here also makes the
  // parent's info ready first. The enum names must follow the order of TGear, since a value is
  // passed as its ordinal.
  static const vcl::TClassInfo info{
      "TGearbox",
      &vcl::TComponent::StaticClassInfo(),
      {vcl::IntegerProperty<TGearbox>("Speed", &TGearbox::Speed, &TGearbox::SetSpeed),
       vcl::EnumProperty<TGearbox, TGear>("Gear", {"gtLow", "gtMiddle", "gtHigh"}, &TGearbox::Gear,
                                          &TGearbox::SetGear),
       vcl::MethodProperty("OnShift")},
      vcl::ComponentFactory<TGearbox>()};
  return info;
}

// Keeps order and duplicates, so the tests can check both the sequence and that a name occurs
// once.
std::vector<std::string> Names(const std::vector<const vcl::TPropInfo*>& props) {
  std::vector<std::string> names;
  for (const auto* p : props) names.push_back(p->Name);
  return names;
}

TEST(RttiTest, AClassOutsideTheLibraryPublishesItsProperties) {
  TGearbox box(nullptr);
  EXPECT_EQ(box.ClassName(), "TGearbox");
  EXPECT_TRUE(box.ClassInfo().InheritsFrom(vcl::TComponent::StaticClassInfo()));
  EXPECT_FALSE(box.ClassInfo().InheritsFrom(vcl::TControl::StaticClassInfo()));

  // Lower case on purpose: the lookup ignores case, and the entry was declared as "Speed".
  const vcl::TPropInfo* speed = vcl::GetPropInfo(box, "speed");
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->Kind, vcl::TPropKind::Integer);
  speed->SetOrd(box, 42);
  EXPECT_EQ(box.Speed(), 42);
  EXPECT_EQ(speed->GetOrd(box), 42);

  const vcl::TPropInfo* gear = vcl::GetPropInfo(box, "Gear");
  ASSERT_NE(gear, nullptr);
  // Ordinals count from 0 in declaration order: gtLow 0, gtMiddle 1, gtHigh 2.
  gear->SetOrd(box, 2);
  EXPECT_EQ(box.Gear(), gtHigh);
  EXPECT_EQ(vcl::GetPropInfo(box, "OnShift")->Kind, vcl::TPropKind::Method);
  EXPECT_EQ(vcl::GetPropInfo(box, "Missing"), nullptr);

  // The factory sets the owner but does not enter the new component in the owner's list, so the
  // count stays 0. The caller holds the only ownership until it passes the component to
  // InsertComponent.
  auto made = box.ClassInfo().Create(&box);
  EXPECT_EQ(made->ClassName(), "TGearbox");
  EXPECT_EQ(made->Owner(), &box);
  EXPECT_EQ(box.ComponentCount(), 0);
}

TEST(RttiTest, PropertyListsPutTheBaseFirstAndARedeclarationTakesItsPlace) {
  vcl::TButton button(nullptr);
  // The values kept unread (a hint, the tab order) sit among the base's.
  std::vector<const vcl::TPropInfo*> read = vcl::GetPropList(button);
  // Drops only pointers from this copy of the list; the property infos themselves are untouched.
  std::erase_if(read, [](const vcl::TPropInfo* p) { return p->Kind == vcl::TPropKind::Kept; });
  EXPECT_EQ(Names(read),
            (std::vector<std::string>{"Left", "Top", "Width", "Height", "Align", "AlignWithMargins",
                                      "Anchors", "Constraints", "Enabled", "Margins", "Visible",
                                      "Caption", "Font", "ParentFont"}));
  EXPECT_EQ(vcl::GetPropInfo(button, "TabOrder")->Kind, vcl::TPropKind::Kept);
  vcl::TForm form(nullptr);
  const auto formProps = Names(vcl::GetPropList(form));
  // Only the first four names are compared, to show that the inherited ones lead even where the
  // form redeclares them, as it does Width.
  EXPECT_EQ(std::vector<std::string>(formProps.begin(), formProps.begin() + 4),
            (std::vector<std::string>{"Left", "Top", "Width", "Height"}));
  EXPECT_EQ(std::count(formProps.begin(), formProps.end(), "Caption"), 1);
  EXPECT_EQ(std::count(formProps.begin(), formProps.end(), "Width"), 1);
  // The form's Width is the form's own (not stored: the client size is).
  const vcl::TPropInfo* width = vcl::GetPropInfo(form, "Width");
  // IsStored may be empty, so it is checked before the call on the next line.
  ASSERT_TRUE(width->IsStored);
  EXPECT_FALSE(width->IsStored(form));
}

TEST(RttiTest, FontIsPublishedByTextControlsButNotByShapes) {
  vcl::TForm owner(nullptr);
  for (const char* cls :
       {"TForm", "TFrame", "TPanel", "TButton", "TEdit", "TLabel", "TLabeledEdit"}) {
    // Works on the class info alone, so no instance of these controls is needed to ask what they
    // publish.
    const vcl::TClassInfo* info = vcl::FindClass(cls);
    ASSERT_NE(info, nullptr) << cls;
    const vcl::TPropInfo* font = vcl::GetPropInfo(*info, "Font");
    ASSERT_NE(font, nullptr) << cls;
    EXPECT_EQ(font->Kind, vcl::TPropKind::Class) << cls;
  }
  const vcl::TClassInfo* shape = vcl::FindClass("TShape");
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(vcl::GetPropInfo(*shape, "Font"), nullptr);
  EXPECT_NE(vcl::GetPropInfo(*shape, "Left"), nullptr);
  EXPECT_NE(vcl::GetPropInfo(*vcl::FindClass("TButton"), "Caption"), nullptr);
  EXPECT_EQ(vcl::GetPropInfo(*vcl::FindClass("TButton"), "Text"), nullptr);
  EXPECT_NE(vcl::GetPropInfo(*vcl::FindClass("TEdit"), "Text"), nullptr);
  EXPECT_EQ(vcl::GetPropInfo(*vcl::FindClass("TEdit"), "Caption"), nullptr);
}

TEST(RttiTest, TheFontSubObjectIsReachedThroughItsProperty) {
  vcl::TButton button(nullptr);
  const vcl::TPropInfo* font = vcl::GetPropInfo(button, "Font");
  vcl::TObject* sub = font->GetObj(button);
  // The same address, not a copy: writes through sub below must show up in the button's own font.
  ASSERT_EQ(sub, &button.Font());
  const vcl::TPropInfo* size = vcl::GetPropInfo(*sub, "Size");
  ASSERT_NE(size, nullptr);
  size->SetOrd(*sub, 14);
  EXPECT_EQ(button.Font().Size(), 14);
  const vcl::TPropInfo* style = vcl::GetPropInfo(*sub, "Style");
  // A set travels as one ordinal with a bit per member, so a single SetOrd turns on both styles.
  style->SetOrd(*sub, vcl::fsBold | vcl::fsItalic);
  EXPECT_TRUE(button.Font().Bold());
  EXPECT_TRUE(button.Font().Italic());
}

TEST(RegistryTest, RegistersFindsCaseBlindAndRefusesAnotherClassOfTheSameName) {
  vcl::RegisterClass(TGearbox::StaticClassInfo());
  vcl::RegisterClass(TGearbox::StaticClassInfo());  // again: nothing happens
  EXPECT_EQ(vcl::FindClass("tgearbox"), &TGearbox::StaticClassInfo());

  // Differs from the registered class only in case and address. The name clash is judged without
  // case, and the refusal must leave the first registration in place.
  static const vcl::TClassInfo impostor{"TGEARBOX", &vcl::TComponent::StaticClassInfo(), {}, {}};
  EXPECT_THROW(vcl::RegisterClass(impostor), vcl::EInvalidOperation);
  EXPECT_EQ(vcl::FindClass("TGearbox"), &TGearbox::StaticClassInfo());
  EXPECT_EQ(vcl::FindClass("TNothing"), nullptr);
}

TEST(RegistryTest, RegisterComponentsAddsPaletteEntriesInOrderAndRegisters) {
  // Static because the palette and the registry keep pointers to these infos after the test
  // returns.
  static const vcl::TClassInfo first{"TPaletteOne", &vcl::TComponent::StaticClassInfo(), {}, {}};
  static const vcl::TClassInfo second{"TPaletteTwo", &vcl::TComponent::StaticClassInfo(), {}, {}};
  // Other code may have added entries already, so the positions below are relative to this count.
  const std::size_t before = vcl::PaletteEntries().size();
  vcl::RegisterComponents("Samples", {&first, &second});
  const auto& entries = vcl::PaletteEntries();
  ASSERT_EQ(entries.size(), before + 2);
  EXPECT_EQ(entries[before].first, "Samples");
  EXPECT_EQ(entries[before].second, &first);
  EXPECT_EQ(entries[before + 1].second, &second);
  EXPECT_EQ(vcl::FindClass("TPaletteTwo"), &second);
  EXPECT_THROW(vcl::RegisterComponents("Samples", {nullptr}), vcl::EInvalidOperation);
}

}  // namespace
