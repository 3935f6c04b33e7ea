// The OS layer's message names: every message its header declares goes by
// its own name, and an unknown number by its value.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <ampliform/os/message_names.h>

namespace ampliform::testing {
namespace {

// Read from the header itself, so a message declared later and not named
// fails here.
TEST(MessageNamesTest, EveryDeclaredMessageHasItsName) {
  const std::string path =
      std::string(AMPLIFORM_SOURCE_DIR) + "/platform/os/include/ampliform/os/win32_types.h";
  std::ifstream in(path);
  ASSERT_TRUE(in) << "cannot read " << path;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::regex declaration(R"(constexpr UINT (WM_\w+) = (0x[0-9A-Fa-f]+);)");
  int declared = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration);
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    const auto value = static_cast<UINT>(std::stoul((*it)[2], nullptr, 16));
    EXPECT_EQ(os::MessageName(value), name);
    ++declared;
  }
  EXPECT_GE(declared, 20) << "the declarations were not found in " << path;
}

TEST(MessageNamesTest, AnUnknownNumberComesBackInHex) {
  const struct {
    UINT msg;
    const char* name;
  } cases[] = {{0x0093, "0x0093"}, {0x0401, "0x0401"}, {0xC0DE, "0xC0DE"}, {0x12345, "0x12345"}};
  for (const auto& c : cases) EXPECT_EQ(os::MessageName(c.msg), c.name);
}

#if defined(_WIN32)
// The messages the OS layer declares only on Windows are named from the
// values of the Windows headers.
TEST(MessageNamesTest, MessagesOfRealWindowsHaveTheirWindowsValues) {
#define AMPLIFORM_EXPECT_NAMED(m) EXPECT_EQ(os::MessageName(m), #m)
  AMPLIFORM_EXPECT_NAMED(WM_SETFOCUS);
  AMPLIFORM_EXPECT_NAMED(WM_KILLFOCUS);
  AMPLIFORM_EXPECT_NAMED(WM_ENABLE);
  AMPLIFORM_EXPECT_NAMED(WM_QUIT);
  AMPLIFORM_EXPECT_NAMED(WM_QUERYOPEN);
  AMPLIFORM_EXPECT_NAMED(WM_ACTIVATEAPP);
  AMPLIFORM_EXPECT_NAMED(WM_SETCURSOR);
  AMPLIFORM_EXPECT_NAMED(WM_MOUSEACTIVATE);
  AMPLIFORM_EXPECT_NAMED(WM_CHILDACTIVATE);
  AMPLIFORM_EXPECT_NAMED(WM_GETOBJECT);
  AMPLIFORM_EXPECT_NAMED(WM_STYLECHANGING);
  AMPLIFORM_EXPECT_NAMED(WM_STYLECHANGED);
  AMPLIFORM_EXPECT_NAMED(WM_GETICON);
  AMPLIFORM_EXPECT_NAMED(WM_SETICON);
  AMPLIFORM_EXPECT_NAMED(WM_NCHITTEST);
  AMPLIFORM_EXPECT_NAMED(WM_NCPAINT);
  AMPLIFORM_EXPECT_NAMED(WM_NCACTIVATE);
  AMPLIFORM_EXPECT_NAMED(WM_SYNCPAINT);
  AMPLIFORM_EXPECT_NAMED(WM_NCMOUSEMOVE);
  AMPLIFORM_EXPECT_NAMED(WM_TIMER);
  AMPLIFORM_EXPECT_NAMED(WM_PARENTNOTIFY);
  AMPLIFORM_EXPECT_NAMED(WM_CAPTURECHANGED);
  AMPLIFORM_EXPECT_NAMED(WM_MOVING);
  AMPLIFORM_EXPECT_NAMED(WM_IME_SETCONTEXT);
  AMPLIFORM_EXPECT_NAMED(WM_IME_NOTIFY);
  AMPLIFORM_EXPECT_NAMED(WM_NCMOUSELEAVE);
  AMPLIFORM_EXPECT_NAMED(WM_THEMECHANGED);
  AMPLIFORM_EXPECT_NAMED(WM_DWMNCRENDERINGCHANGED);
#undef AMPLIFORM_EXPECT_NAMED
}
#endif

}  // namespace
}  // namespace ampliform::testing
