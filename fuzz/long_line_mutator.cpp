// The form-reader fuzzer's mutator: libFuzzer's own, and now and then a line
// made long. libFuzzer keeps an input only when it reaches code that no
// input before it did, and a line of 60,000 characters reaches no code that
// one of 200 does not; left alone, its inputs never hold a line longer than a
// few hundred bytes, whatever -max_len allows. So one mutation in
// kLongLineOneIn repeats a piece of the text in place, its line ends turned
// into blanks, up to a length between the input's and the most allowed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr unsigned kLongLineOneIn = 16;
constexpr std::size_t kMaxPiece = 64;

// Repeats data[start, start + length) right after itself until the text is
// about target bytes long; returns the new size.
std::size_t RepeatPiece(std::uint8_t* data, std::size_t size, std::size_t start, std::size_t length,
                        std::size_t target) {
  std::vector<std::uint8_t> piece(data + start, data + start + length);
  for (std::uint8_t& byte : piece) {
    if (byte == '\r' || byte == '\n') byte = ' ';
  }
  const std::size_t copies = (target - size) / length;
  if (copies == 0) return size;
  const std::size_t end = start + length;
  // Make room after the piece, then fill it.
  std::memmove(data + end + copies * length, data + end, size - end);
  for (std::size_t i = 0; i < copies; ++i)
    std::memcpy(data + end + i * length, piece.data(), length);
  return size + copies * length;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  std::minstd_rand random(seed);
  if (size == 0 || size >= maxSize || random() % kLongLineOneIn != 0)
    return LLVMFuzzerMutate(data, size, maxSize);
  const std::size_t start = random() % size;
  const std::size_t length = 1 + random() % std::min(kMaxPiece, size - start);
  const std::size_t target = size + random() % (maxSize - size + 1);
  return RepeatPiece(data, size, start, length, target);
}
