// The recording type and the checker of the message-sequence tables.
#include "message_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <utility>

#include <ampliform/os/message_names.h>

namespace ampliform::testing {
namespace {

// An lParam as a number and, since most messages here pack two 16-bit
// values into it, as that pair too.
std::string DescribeLParam(LPARAM lParam) {
  std::ostringstream out;
  const auto bits = static_cast<std::uintptr_t>(lParam);
  out << lParam << " (" << static_cast<short>(LOWORD(bits)) << ", "
      << static_cast<short>(HIWORD(bits)) << ")";
  return out.str();
}

// How a message came, in words.
const char* DeliveryName(Delivery delivery) {
  switch (delivery) {
    case Delivery::kSent:
      return "sent";
    case Delivery::kPosted:
      return "posted";
    case Delivery::kUnknown:
      break;
  }
  return "delivery unknown";
}

// Where a message came from, in words.
const char* OriginName(int depth) {
  if (depth == kDepthUnknown) return "origin unknown";
  return depth > 0 ? "from the default procedure" : "not from the default procedure";
}

// " (wParam 2, sent)": the details `flags` asks about, in parentheses.
std::string Details(const std::vector<std::string>& parts) {
  if (parts.empty()) return "";
  std::string text = " (";
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : ", ") + parts[i];
  return text + ")";
}

// An entry with what it asks for: "WM_SIZE (wParam 2, from the default procedure)".
std::string DescribeExpected(const ExpectedMessage& e) {
  std::vector<std::string> parts;
  if ((e.flags & kWParam) != 0) parts.push_back("wParam " + std::to_string(e.wParam));
  if ((e.flags & kLParam) != 0) parts.push_back("lParam " + DescribeLParam(e.lParam));
  if ((e.flags & kSent) != 0) parts.emplace_back("sent");
  if ((e.flags & kPosted) != 0) parts.emplace_back("posted");
  if ((e.flags & kFromDefProc) != 0) parts.emplace_back("from the default procedure");
  if ((e.flags & kFromCall) != 0) parts.emplace_back("not from the default procedure");
  return os::MessageName(e.message) + Details(parts);
}

// A recorded message with the details the entry it is compared with asks
// about, so that "expected" and "got" read alike.
std::string DescribeGot(const RecordedMessage& m, unsigned flags) {
  std::vector<std::string> parts;
  if ((flags & kWParam) != 0) parts.push_back("wParam " + std::to_string(m.wParam));
  if ((flags & kLParam) != 0) parts.push_back("lParam " + DescribeLParam(m.lParam));
  if ((flags & (kSent | kPosted)) != 0) parts.emplace_back(DeliveryName(m.delivery));
  if ((flags & (kFromDefProc | kFromCall)) != 0) parts.emplace_back(OriginName(m.depth));
  return os::MessageName(m.message) + Details(parts);
}

// A recorded message with both its parameters.
std::string DescribeInFull(const RecordedMessage& m) {
  return DescribeGot(m, kWParam | kLParam);
}

// True when the message is the one the entry names, with all it asks for.
bool Matches(const ExpectedMessage& e, const RecordedMessage& m) {
  if (e.message != m.message) return false;
  if ((e.flags & kWParam) != 0 && e.wParam != m.wParam) return false;
  if ((e.flags & kLParam) != 0 && e.lParam != m.lParam) return false;
  if ((e.flags & kSent) != 0 && m.delivery != Delivery::kSent) return false;
  if ((e.flags & kPosted) != 0 && m.delivery != Delivery::kPosted) return false;
  if ((e.flags & kFromDefProc) != 0 && m.depth <= 0) return false;
  if ((e.flags & kFromCall) != 0 && m.depth != 0) return false;
  return true;
}

// Why an entry cannot be checked against this recording at all; empty when
// it can.
std::string Unanswerable(const ExpectedMessage& e, const std::vector<RecordedMessage>& got) {
  if ((e.flags & kSent) != 0 && (e.flags & kPosted) != 0) {
    return "asks for a message both sent and posted";
  }
  if ((e.flags & kFromDefProc) != 0 && (e.flags & kFromCall) != 0) {
    return "asks for a message both from the default procedure and from the call";
  }
  const auto unknown = [&](auto field) {
    return std::any_of(got.begin(), got.end(), [&](const RecordedMessage& m) {
      return m.message == e.message && field(m);
    });
  };
  if ((e.flags & (kSent | kPosted)) != 0 &&
      unknown([](const RecordedMessage& m) { return m.delivery == Delivery::kUnknown; })) {
    return "asks how the message was delivered, which the recording cannot tell";
  }
  if ((e.flags & (kFromDefProc | kFromCall)) != 0 &&
      unknown([](const RecordedMessage& m) { return m.depth == kDepthUnknown; })) {
    return "asks where the message came from, which the recording cannot tell";
  }
  return "";
}

// One message as a trace line: its parameters, the WINDOWPOS it carried or
// the client size or place it reports, and how it came when it was posted.
std::string DumpLine(const RecordedMessage& m) {
  std::ostringstream out;
  out << os::MessageName(m.message) << " wParam=0x" << std::hex << m.wParam << " lParam=0x"
      << static_cast<std::uintptr_t>(m.lParam) << std::dec;
  if (m.message == WM_WINDOWPOSCHANGING || m.message == WM_WINDOWPOSCHANGED) {
    out << " {x=" << m.pos.x << " y=" << m.pos.y << " cx=" << m.pos.cx << " cy=" << m.pos.cy
        << " flags=0x" << std::hex << m.pos.flags << std::dec << "}";
  }
  if (m.message == WM_SIZE || m.message == WM_MOVE) {
    const auto bits = static_cast<std::uintptr_t>(m.lParam);
    out << " (" << static_cast<short>(LOWORD(bits)) << ", " << static_cast<short>(HIWORD(bits))
        << ")";
  }
  if (m.delivery == Delivery::kPosted) out << " [posted]";
  return out.str();
}

// Two spaces per level of nesting.
std::string Indent(int depth) {
  return {std::string(2 * static_cast<std::size_t>(std::max(depth, 0)), ' ')};
}

// The compared messages, for a failure message.
std::string Received(const std::vector<RecordedMessage>& relevant) {
  std::string text = "\n  messages compared:";
  if (relevant.empty()) text += " none";
  for (const RecordedMessage& m : relevant) text += "\n    " + Indent(m.depth) + DumpLine(m);
  return text;
}

// Walks a table along the compared messages. Every entry has one way
// through, except a known difference on the simulated desktop: it stands for
// one message that differs from it, or for none, and both are tried, so a
// message the simulation leaves out, sends with other parameters or sends in
// another order is accounted for.
class Walk {
 public:
  Walk(std::span<const ExpectedMessage> expected, const std::vector<RecordedMessage>& got,
       bool simulated)
      : expected_(expected),
        got_(got),
        simulated_(simulated),
        deadEnds_((expected.size() + 1) * (got.size() + 1), false) {}

  // True when the table holds.
  bool Through() { return From(0, 0); }
  // The known differences that match on the way through.
  [[nodiscard]] const std::vector<std::size_t>& NowMatching() const { return nowMatching_; }
  // Where the walk that got furthest stopped: the entry (the table's size
  // for a message left over) and the message.
  [[nodiscard]] std::pair<std::size_t, std::size_t> Stop() const { return stop_; }

 private:
  bool From(std::size_t e, std::size_t g) {
    const std::size_t state = e * (got_.size() + 1) + g;
    if (deadEnds_[state]) return false;
    if (Step(e, g)) return true;
    deadEnds_[state] = true;  // the answer depends on (e, g) alone
    return false;
  }

  bool Step(std::size_t e, std::size_t g) {
    if (e == expected_.size()) return g == got_.size() || Stopped(e, g);
    const ExpectedMessage& want = expected_[e];
    const RecordedMessage* have = g < got_.size() ? &got_[g] : nullptr;
    const bool matches = have != nullptr && Matches(want, *have);
    if ((want.flags & kKnownDifference) != 0 && simulated_) {
      if (matches) {
        nowMatching_.push_back(e);
        if (From(e + 1, g + 1)) return true;
        nowMatching_.pop_back();
        return false;
      }
      return From(e + 1, g) || (have != nullptr && From(e + 1, g + 1));
    }
    if (matches) return From(e + 1, g + 1);
    // An optional entry is passed over only when its message is not there;
    // one that is there with other parameters is a mismatch.
    if ((want.flags & kOptional) != 0 && (have == nullptr || have->message != want.message)) {
      return From(e + 1, g);
    }
    return Stopped(e, g);
  }

  // Notes a mismatch at (e, g) if no walk got further; false.
  bool Stopped(std::size_t e, std::size_t g) {
    if (!stopped_ || std::pair(e, g) > stop_) stop_ = {e, g};
    stopped_ = true;
    return false;
  }

  std::span<const ExpectedMessage> expected_;
  const std::vector<RecordedMessage>& got_;
  bool simulated_;
  std::vector<bool> deadEnds_;  // (entry, message) pairs known not to lead through
  std::vector<std::size_t> nowMatching_;
  std::pair<std::size_t, std::size_t> stop_{0, 0};
  bool stopped_ = false;
};

}  // namespace

std::size_t Recording::Count(UINT msg) const {
  return static_cast<std::size_t>(
      std::count_if(messages.begin(), messages.end(),
                    [msg](const RecordedMessage& m) { return m.message == msg; }));
}

const RecordedMessage* Recording::Last(UINT msg) const {
  const auto it = std::find_if(messages.rbegin(), messages.rend(),
                               [msg](const RecordedMessage& m) { return m.message == msg; });
  return it == messages.rend() ? nullptr : &*it;
}

std::string Recording::Dump() const {
  std::string text;
  for (const RecordedMessage& m : messages) text += Indent(m.depth) + DumpLine(m) + '\n';
  return text;
}

Recording FromSimLog(const std::vector<os::sim::Message>& log) {
  Recording recording;
  recording.simulated = true;
  recording.messages.reserve(log.size());
  for (const os::sim::Message& m : log) {
    RecordedMessage record;
    record.hwnd = m.hwnd;
    record.message = m.msg;
    record.wParam = m.wParam;
    record.lParam = m.lParam;
    record.delivery = Delivery::kSent;  // the simulated desktop only sends
    recording.messages.push_back(record);
  }
  return recording;
}

bool EveryMessage(UINT /*msg*/) {
  return true;
}

bool IsGeometryMessage(UINT msg) {
  switch (msg) {
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_GETMINMAXINFO:
    case WM_NCCALCSIZE:
    case WM_MOVE:
    case WM_SIZE:
    case WM_SHOWWINDOW:
    case WM_SIZING:
    case 0x0216:  // WM_MOVING, which the OS layer does not declare
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
      return true;
    default:
      return false;
  }
}

void CheckSequence(const Recording& got, std::span<const ExpectedMessage> expected,
                   const char* what, const char* file, int line, MessageFilter compared) {
  std::vector<RecordedMessage> relevant;
  std::copy_if(got.messages.begin(), got.messages.end(), std::back_inserter(relevant),
               [compared](const RecordedMessage& m) { return compared(m.message); });
  for (std::size_t e = 0; e < expected.size(); ++e) {
    if (const std::string why = Unanswerable(expected[e], relevant); !why.empty()) {
      ADD_FAILURE_AT(file, line) << what << "[" << e << "] " << DescribeExpected(expected[e]) << " "
                                 << why;
      return;
    }
  }

  Walk walk(expected, relevant, got.simulated);
  if (walk.Through()) {
    for (std::size_t e : walk.NowMatching()) {
      ADD_FAILURE_AT(file, line) << what << "[" << e << "] " << DescribeExpected(expected[e])
                                 << ": known difference now matches: remove the mark";
    }
    return;
  }
  const auto [e, g] = walk.Stop();
  if (e == expected.size()) {
    ADD_FAILURE_AT(file, line) << what << ": expected nothing more, got "
                               << DescribeInFull(relevant[g]) << Received(relevant);
    return;
  }
  const std::string gotText =
      g < relevant.size() ? DescribeGot(relevant[g], expected[e].flags) : "nothing";
  ADD_FAILURE_AT(file, line) << what << "[" << e << "]: expected " << DescribeExpected(expected[e])
                             << ", got " << gotText << Received(relevant);
}

}  // namespace ampliform::testing
