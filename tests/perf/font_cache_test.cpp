// Shared font objects: one per description and backend, deleted with the
// last holder, kept through a keep-alive scope; and the font sends of a
// batch: once at the commit, none when the font object did not change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <ampliform/ampliform.h>
#include <ampliform/classlib/font_cache.h>
#include "sim_fixture.h"

namespace ampliform::testing {
namespace {

// Checks how TFont objects share font handles and how controls pass them on to their windows. Font
// creations are counted from the call record, and sharing is judged by comparing handles. The
// first tests cover what makes two descriptions equal and how long an object lives, with and
// without a keep-alive scope or a second backend. The batched tests then count WM_SETFONT messages
// per window, to see that a batch delays them to its commit and drops those that would change
// nothing.
class FontCacheTest : public SimDesktopTest {
 protected:
  std::size_t Created() const { return desktop.CallsNamed({"CreateFontIndirectW"}).size(); }
};

TEST_F(FontCacheTest, FontsOfTheSameDescriptionShareOneObjectUntilTheLastGoes) {
  desktop.StartRecording();
  auto a = std::make_unique<vcl::TFont>();
  auto b = std::make_unique<vcl::TFont>();
  vcl::TFont other;
  other.SetSize(a->Size() + 3);
  const HFONT shared = a->Handle();
  EXPECT_EQ(b->Handle(), shared);
  EXPECT_NE(other.Handle(), shared);
  // One object for a and b together and one for other, although three handles were asked for.
  EXPECT_EQ(Created(), 2U);
  a.reset();
  EXPECT_EQ(b->Handle(), shared) << "still held by b";
  // Counted while b still holds the shared object, so that dropping b must lower it by exactly
  // one.
  const std::size_t live = desktop.LiveFontCount();
  b.reset();
  EXPECT_EQ(desktop.LiveFontCount(), live - 1) << "the last holder deletes the object";
}

TEST_F(FontCacheTest, AChangeBackToTheSameDescriptionKeepsTheObject) {
  vcl::TFont font;
  const HFONT before = font.Handle();
  font.SetColor(0xFF);  // colour is not part of the font object
  font.SetSize(font.Size() + 1);
  font.SetSize(font.Size() - 1);
  // Recording starts after the changes, so the count covers just the request for the handle.
  desktop.StartRecording();
  EXPECT_EQ(font.Handle(), before);
  EXPECT_EQ(Created(), 0U);
}

// Each field of the description makes a different object.
TEST_F(FontCacheTest, EveryPartOfTheDescriptionCounts) {
  struct Case {
    const char* what;
    void (*change)(vcl::TFont&);
  };
  const Case cases[] = {
      {"face", [](vcl::TFont& f) { f.SetName("Arial"); }},
      {"size", [](vcl::TFont& f) { f.SetSize(20); }},
      {"bold", [](vcl::TFont& f) { f.SetBold(true); }},
      {"italic", [](vcl::TFont& f) { f.SetItalic(true); }},
      {"underline", [](vcl::TFont& f) { f.SetStyle(vcl::fsUnderline); }},
      {"strike-out", [](vcl::TFont& f) { f.SetStyle(vcl::fsStrikeOut); }},
  };
  vcl::TFont base;
  for (const Case& c : cases) {
    // A fresh font for each case, so it differs from base in one field and no earlier change adds
    // to it.
    vcl::TFont changed;
    c.change(changed);
    EXPECT_NE(changed.Handle(), base.Handle()) << c.what;
  }
}

TEST_F(FontCacheTest, TheResolutionIsPartOfTheKey) {
  vcl::TFont at96;
  const HFONT first = at96.Handle();
  // Must come before the second font is made, as the resolution is part of what its handle is
  // looked up by.
  desktop.SetDpi(144, 144);
  vcl::TFont at144;
  EXPECT_NE(at144.Handle(), first);
  LOGFONTW lf{};
  ASSERT_NE(os::GetObjectW(at144.Handle(), sizeof lf, &lf), 0);
  // A point is 1/72 inch, so at 144 dots per inch one point is 2 pixels, against about 1.33 at 96.
  // The same point size therefore needs another object.
  EXPECT_EQ(lf.lfHeight, vcl::FontHeightFromPoints(at144.Size(), 144));
}

TEST_F(FontCacheTest, AKeepAliveScopeHoldsFontsUntilTheOutermostCloses) {
  desktop.StartRecording();
  HFONT transient = nullptr;
  {
    const vcl::TFontKeepAlive outer;
    {
      const vcl::TFontKeepAlive inner;  // joins the outer scope
      // This font goes away with the inner block, leaving the outer scope as the one thing that
      // still keeps its object.
      vcl::TFont font;
      font.SetSize(31);
      transient = font.Handle();
    }
    vcl::TFont again;
    again.SetSize(31);
    EXPECT_EQ(again.Handle(), transient) << "kept by the open scope";
    EXPECT_EQ(Created(), 1U);
  }
  LOGFONTW lf{};
  // GetObjectW returns 0 for a handle that no longer names an object.
  EXPECT_EQ(os::GetObjectW(transient, sizeof lf, &lf), 0) << "deleted when the scope closed";
}

TEST(FontCacheBackends, AFontObjectIsNeverHandedToAnotherBackend) {
  // The desktops are declared before the fonts and so are destroyed after them, which lets a font
  // still give back its handle at the end of the test.
  os::sim::Desktop first;
  os::sim::Desktop second;
  vcl::TFont a;
  vcl::TFont b;
  HFONT fromFirst = nullptr;
  {
    const os::ScopedBackend scope(first);
    fromFirst = a.Handle();
  }
  ASSERT_NE(fromFirst, nullptr);
  {
    const os::ScopedBackend scope(second);
    second.StartRecording();
    b.Handle();
    EXPECT_EQ(second.CallsNamed({"CreateFontIndirectW"}).size(), 1U) << "made on its own desktop";
    EXPECT_EQ(second.LiveFontCount(), 1U);
  }
  const os::ScopedBackend scope(first);
  a.SetSize(1);  // a's old object goes back to its own desktop
  // The first desktop is current here, though b took its object from the second.
  b.SetSize(1);
}

// Font changes of controls under a batch.
class BatchedFontTest : public SimDesktopTest {
 protected:
  void SetUp() override {
    form_->SetClientWidth(300);
    form_->SetClientHeight(200);
    for (int i = 0; i < 3; ++i) {
      auto& b = vcl::Make<vcl::TButton>(*form_);
      b.SetParent(form_.get());
      // The buttons stand at tops 10, 40 and 70 and do not overlap.
      b.SetBounds(10, 10 + 30 * i, 80, 20);
      buttons_.push_back(&b);
    }
    form_->Show();
    // Drops the messages from creating and showing the windows, so that the counts in the tests
    // start at zero.
    desktop.ClearMessages();
  }
  std::size_t SetFontsTo(HWND hwnd) {
    std::size_t n = 0;
    for (const auto& m : desktop.MessagesTo(hwnd)) n += m.msg == WM_SETFONT ? 1 : 0;
    return n;
  }
  // Built after the base fixture and destroyed before it. The buttons below are kept as plain
  // pointers and are not deleted here.
  std::unique_ptr<vcl::TForm> form_ = std::make_unique<vcl::TForm>(nullptr);
  std::vector<vcl::TButton*> buttons_;
};

TEST_F(BatchedFontTest, AFontThatGoesToASizeAndBackSendsNothing) {
  vcl::TButton& b = *buttons_[0];
  const int size = b.Font().Size();
  {
    vcl::TBoundsBatch batch(*form_);
    b.Font().SetSize(size + 4);
    // At the commit the font is the one the window already has, so the two changes in between
    // leave no message.
    b.Font().SetSize(size);
    EXPECT_EQ(b.Font().Size(), size);
  }
  EXPECT_EQ(SetFontsTo(b.Handle()), 0U);
}

TEST_F(BatchedFontTest, AChangedFontIsSentOnceAtTheCommit) {
  vcl::TButton& b = *buttons_[1];
  const int size = b.Font().Size();
  {
    vcl::TBoundsBatch batch(*form_);
    b.Font().SetSize(size + 1);
    // Replaces the size set just before; the window is to see the last font only.
    b.Font().SetSize(size + 2);
    b.SetLeft(40);
    EXPECT_EQ(SetFontsTo(b.Handle()), 0U) << "not before the commit";
  }
  ASSERT_EQ(SetFontsTo(b.Handle()), 1U);
  // Asks the window itself, so the test also covers which font was sent and not just that one was.
  EXPECT_EQ(reinterpret_cast<HFONT>(os::SendMessageW(b.Handle(), WM_GETFONT, 0, 0)),
            b.Font().Handle());
  EXPECT_EQ(b.Left(), 40);
}

TEST_F(BatchedFontTest, WithoutABatchAChangeIsSentAtOnceAndARepeatNotAgain) {
  vcl::TButton& b = *buttons_[2];
  b.Font().SetSize(b.Font().Size() + 5);
  EXPECT_EQ(SetFontsTo(b.Handle()), 1U);
  // Colour does not belong to the font object, so the handle stays and the count remains 1.
  b.Font().SetColor(0x00FF00);  // same font object
  EXPECT_EQ(SetFontsTo(b.Handle()), 1U);
}

TEST_F(BatchedFontTest, AFormFontChangeReachesEveryChildWithOneObject) {
  desktop.StartRecording();
  form_->Font().SetSize(form_->Font().Size() + 2);
  // The form and its three buttons now share one description, so a single creation serves them
  // all.
  EXPECT_EQ(desktop.CallsNamed({"CreateFontIndirectW"}).size(), 1U);
  for (vcl::TButton* b : buttons_) {
    EXPECT_EQ(SetFontsTo(b->Handle()), 1U);
    EXPECT_EQ(b->Font().Handle(), form_->Font().Handle());
  }
}

}  // namespace
}  // namespace ampliform::testing
