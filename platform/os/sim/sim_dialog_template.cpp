// Reading dialog templates. Every read is bounded by the size given: a
// string must end before it, and each count is checked against what is left.
#include "sim/sim_dialog_template.h"

#include <cstring>
#include <utility>

namespace ampliform::os::sim {
namespace {

constexpr WORD kOrdinalMark = 0xFFFF;
constexpr WORD kExtendedSignature = 0xFFFF;
constexpr WORD kExtendedVersion = 1;

class Reader {
 public:
  Reader(const void* data, std::size_t size)
      : base_(static_cast<const unsigned char*>(data)), size_(size) {}

  [[nodiscard]] bool Ok() const { return ok_; }
  [[nodiscard]] const void* Here() const { return base_ + offset_; }

  template <class T>
  T Read() {
    T value{};
    if (!ok_ || size_ - offset_ < sizeof(T)) {
      ok_ = false;
      return value;
    }
    std::memcpy(&value, base_ + offset_, sizeof(T));
    offset_ += sizeof(T);
    return value;
  }

  void Skip(std::size_t n) {
    if (!ok_ || size_ - offset_ < n) {
      ok_ = false;
      return;
    }
    offset_ += n;
  }

  // Offsets count from the template's start, which is DWORD-aligned.
  void AlignToDword() { Skip((4 - offset_ % 4) % 4); }

  WString String() {
    WString out;
    for (;;) {
      const auto c = Read<WORD>();
      if (!ok_ || c == 0) return out;
      out.push_back(static_cast<WCHAR>(c));
    }
  }

  // 0x0000: nothing; 0xFFFF: an ordinal follows; else a string.
  NameOrOrdinal NameOrOrdinalField() {
    NameOrOrdinal out;
    const auto first = Read<WORD>();
    if (!ok_ || first == 0) return out;
    if (first == kOrdinalMark) {
      out.ordinal = Read<WORD>();
      return out;
    }
    out.name.push_back(static_cast<WCHAR>(first));
    out.name += String();
    return out;
  }

 private:
  const unsigned char* base_;
  std::size_t size_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

DialogItem ReadItem(Reader& in, bool extended) {
  DialogItem item;
  in.AlignToDword();
  if (extended) {
    in.Read<DWORD>();  // help identifier
    item.exStyle = in.Read<DWORD>();
    item.style = in.Read<DWORD>();
  } else {
    item.style = in.Read<DWORD>();
    item.exStyle = in.Read<DWORD>();
  }
  item.x = in.Read<short>();
  item.y = in.Read<short>();
  item.cx = in.Read<short>();
  item.cy = in.Read<short>();
  item.id = extended ? in.Read<DWORD>() : in.Read<WORD>();
  item.windowClass = in.NameOrOrdinalField();
  item.title = in.NameOrOrdinalField();
  const void* data = in.Here();
  const auto extra = in.Read<WORD>();
  if (extra != 0) {
    item.creationData = data;
    in.Skip(extra);
  }
  return item;
}

}  // namespace

ReadTemplateResult ReadDialogTemplate(const void* data, std::size_t size) {
  const auto malformed = [] { return ReadTemplateResult{std::nullopt, TemplateFault::Malformed}; };
  const auto pastTheSize = [] {
    return ReadTemplateResult{std::nullopt, TemplateFault::PastTheSize};
  };
  if (data == nullptr) return malformed();
  Reader in(data, size);
  DialogTemplate t;
  const auto version = in.Read<WORD>();
  const auto signature = in.Read<WORD>();
  if (!in.Ok()) return pastTheSize();
  t.extended = signature == kExtendedSignature;
  if (t.extended && version != kExtendedVersion) return malformed();
  WORD count = 0;
  if (t.extended) {
    in.Read<DWORD>();  // help identifier
    t.exStyle = in.Read<DWORD>();
    t.style = in.Read<DWORD>();
  } else {
    t.style = static_cast<DWORD>(version) | (static_cast<DWORD>(signature) << 16);
    t.exStyle = in.Read<DWORD>();
  }
  count = in.Read<WORD>();
  t.x = in.Read<short>();
  t.y = in.Read<short>();
  t.cx = in.Read<short>();
  t.cy = in.Read<short>();
  t.menu = in.NameOrOrdinalField();
  t.windowClass = in.NameOrOrdinalField();
  const NameOrOrdinal title = in.NameOrOrdinalField();
  if (!in.Ok()) return pastTheSize();
  if (title.ordinal.has_value()) return malformed();  // a dialog's title is a string
  t.title = title.name;
  if ((t.style & DS_SETFONT) != 0) {
    t.hasFont = true;
    t.pointSize = in.Read<WORD>();
    if (t.extended) {
      t.weight = in.Read<WORD>();
      t.italic = in.Read<BYTE>();
      t.charset = in.Read<BYTE>();
    } else {
      t.weight = static_cast<WORD>(FW_NORMAL);
      t.charset = DEFAULT_CHARSET;
    }
    t.face = in.String();
  }
  if (!in.Ok()) return pastTheSize();
  t.items.reserve(count);
  for (WORD i = 0; i < count; ++i) {
    t.items.push_back(ReadItem(in, t.extended));
    if (!in.Ok()) return pastTheSize();
  }
  return ReadTemplateResult{std::move(t), TemplateFault::None};
}

}  // namespace ampliform::os::sim
