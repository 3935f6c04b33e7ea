// A compact hash index: open addressing with linear probing over one flat
// array of (hash, value) slots. The keys themselves are not stored: a lookup
// takes the key's hash and a predicate that tells whether a value is the one
// sought (it looks at the object the value designates). Every slot keeps the
// full hash, so the predicate runs, all but always, only for the entry found.
// Compared with a node-based map this costs no allocation per entry, and a
// lookup touches one small slot array instead of a bucket and a node, which
// matters once the indexed objects no longer fit in the processor's caches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// A 64-bit FNV-1a hash, fed piece by piece.
class THashFeed {
 public:
  void Add(std::uint64_t unit) {
    for (int i = 0; i < 8; ++i) {
      state_ = (state_ ^ (unit & 0xFFu)) * 0x100000001B3ull;
      unit >>= 8;
      if (unit == 0) break;
    }
  }
  void Add(std::string_view text) {
    for (const char c : text) state_ = (state_ ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    // The length ends the piece, so that ("ab", "c") and ("a", "bc") differ.
    Add(static_cast<std::uint64_t>(text.size()) + 1);
  }
  [[nodiscard]] std::uint64_t Value() const {
    // A final mix, so that the low bits the table uses depend on every byte.
    std::uint64_t h = state_;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
  }

 private:
  std::uint64_t state_ = 0xCBF29CE484222325ull;
};

template <class Value>
class TFlatIndex {
 public:
  [[nodiscard]] std::size_t Count() const { return count_; }
  [[nodiscard]] bool Empty() const { return count_ == 0; }
  // The number of slots: what a walk over every entry reads.
  [[nodiscard]] std::size_t Capacity() const { return slots_.size(); }

  // The value of the first entry (in probe order) with this hash for which
  // match(value) holds, or nullptr.
  template <class Match>
  [[nodiscard]] Value* Find(std::uint64_t hash, Match&& match) {
    const std::size_t i = SlotOf(hash, match);
    return i == kNone ? nullptr : &slots_[i].value;
  }
  template <class Match>
  [[nodiscard]] const Value* Find(std::uint64_t hash, Match&& match) const {
    const std::size_t i = SlotOf(hash, match);
    return i == kNone ? nullptr : &slots_[i].value;
  }

  // Adds an entry; an equal key already present is not looked for.
  void Insert(std::uint64_t hash, Value value) {
    if ((count_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 8 : slots_.size() * 2);
    const std::uint32_t tag = Tag(hash);
    std::size_t i = Home(tag);
    while (slots_[i].tag != 0) i = Next(i);
    slots_[i] = Slot{tag, std::move(value)};
    ++count_;
  }

  // Removes the first entry with this hash for which match(value) holds;
  // false when there is none.
  template <class Match>
  bool Erase(std::uint64_t hash, Match&& match) {
    std::size_t hole = SlotOf(hash, match);
    if (hole == kNone) return false;
    // Backward-shift deletion keeps every probe sequence unbroken without
    // leaving tombstones behind: an entry further on moves into the hole
    // unless its home lies cyclically in (hole, j].
    for (std::size_t j = Next(hole); slots_[j].tag != 0; j = Next(j)) {
      const std::size_t home = Home(slots_[j].tag);
      const bool stays = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
      if (!stays) {
        slots_[hole] = std::move(slots_[j]);
        hole = j;
      }
    }
    slots_[hole] = Slot{};
    --count_;
    return true;
  }

  // Calls change(value) for every entry, in no particular order; change may
  // alter the value but not what the entry's hash was made from.
  template <class Change>
  void ForEachValue(Change&& change) {
    for (auto& s : slots_) {
      if (s.tag != 0) change(s.value);
    }
  }

  // Removes every entry and keeps the capacity.
  void Clear() {
    for (auto& s : slots_) s = Slot{};
    count_ = 0;
  }

  // Makes room for count entries without growing again.
  void Reserve(std::size_t count) {
    std::size_t size = slots_.empty() ? 8 : slots_.size();
    while (size < count * 2) size *= 2;
    if (size != slots_.size()) Rehash(size);
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  struct Slot {
    std::uint32_t tag = 0;  // 0: empty; otherwise bits of the hash, low bit set
    Value value{};
  };

  // The upper half of the hash picks the slot, so the lower half is free to
  // tell entries apart; the low bit marks the slot as used.
  static std::uint32_t Tag(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash >> 32) | 1u;
  }
  [[nodiscard]] std::size_t Home(std::uint32_t tag) const {
    return static_cast<std::size_t>(tag >> 1) & (slots_.size() - 1);
  }
  [[nodiscard]] std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  template <class Match>
  [[nodiscard]] std::size_t SlotOf(std::uint64_t hash, Match& match) const {
    if (count_ == 0) return kNone;
    const std::uint32_t tag = Tag(hash);
    for (std::size_t i = Home(tag);; i = Next(i)) {
      const Slot& s = slots_[i];
      if (s.tag == 0) return kNone;
      if (s.tag == tag && match(s.value)) return i;
    }
  }

  void Rehash(std::size_t size) {
    std::vector<Slot> old(size);
    old.swap(slots_);
    for (auto& s : old) {
      if (s.tag == 0) continue;
      std::size_t i = Home(s.tag);
      while (slots_[i].tag != 0) i = Next(i);
      slots_[i] = std::move(s);
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
