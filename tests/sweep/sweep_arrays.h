// Host-side arrays for the sweep: each array sits between guard words that a
// correct model never touches, and the random choices of a case come from a
// source that is either a seeded generator (the sweep) or the fuzzer's bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

// Under AddressSanitizer the guard regions are also poisoned, so that a model
// that reads past an array (which guard words cannot show) is caught as well.
#if defined(__SANITIZE_ADDRESS__)
#define VDI_SWEEP_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VDI_SWEEP_POISON 1
#endif
#endif
#ifdef VDI_SWEEP_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace vdi_sweep {

// Bytes of guard before and after every array.
constexpr size_t kGuardBytes = 64;

// The guard byte at offset i of a guard region: a pattern that no model writes
// by chance (no run of equal bytes, no small integers, no common doubles).
inline unsigned char guardByte(size_t i) {
  return static_cast<unsigned char>(0xA7u ^ static_cast<unsigned char>(i * 37u + 11u));
}

// An array of n elements of T with guard regions on both sides.  The padding
// up to the next whole word after the elements belongs to the trailing guard.
template <typename T>
class Guarded {
 public:
  Guarded() { resize(0); }
  explicit Guarded(size_t n) { resize(n); }
  Guarded(const Guarded&) = delete;
  Guarded& operator=(const Guarded&) = delete;
  ~Guarded() { poison(false); }
  void resize(size_t n) {
    poison(false);
    count_ = n;
    const size_t body = n * sizeof(T);
    const size_t words = (2 * kGuardBytes + body + 7) / 8;
    storage_.assign(words, 0);
    unsigned char* bytes = raw();
    const size_t total = words * 8;
    for (size_t i = 0; i < kGuardBytes; ++i) bytes[i] = guardByte(i);
    for (size_t i = kGuardBytes + body; i < total; ++i) bytes[i] = guardByte(i);
    poison(true);
  }
  size_t size() const { return count_; }
  T* data() { return reinterpret_cast<T*>(raw() + kGuardBytes); }
  const T* data() const { return reinterpret_cast<const T*>(raw() + kGuardBytes); }
  T& operator[](size_t i) { return data()[i]; }
  const T& operator[](size_t i) const { return data()[i]; }
  void fill(const T& value) {
    for (size_t i = 0; i < count_; ++i) data()[i] = value;
  }
  // True when no guard byte changed.
  bool guardsIntact() const {
    poison(false);
    const unsigned char* bytes = raw();
    const size_t total = storage_.size() * 8;
    const size_t end = kGuardBytes + count_ * sizeof(T);
    bool intact = true;
    for (size_t i = 0; i < kGuardBytes; ++i) intact = intact && bytes[i] == guardByte(i);
    for (size_t i = end; i < total; ++i) intact = intact && bytes[i] == guardByte(i);
    poison(true);
    return intact;
  }
  // Puts back elements saved by bytes().
  void assign(const std::vector<unsigned char>& saved) {
    if (!saved.empty() && saved.size() == count_ * sizeof(T)) {
      std::memcpy(raw() + kGuardBytes, saved.data(), saved.size());
    }
  }
  // Bitwise copy of the elements, for before/after comparisons.
  std::vector<unsigned char> bytes() const {
    const unsigned char* start = raw() + kGuardBytes;
    return std::vector<unsigned char>(start, start + count_ * sizeof(T));
  }

 private:
  unsigned char* raw() { return reinterpret_cast<unsigned char*>(storage_.data()); }
  const unsigned char* raw() const {
    return reinterpret_cast<const unsigned char*>(storage_.data());
  }
  // Marks both guard regions as out of bounds (or back as addressable).
  void poison(bool on) const {
#ifdef VDI_SWEEP_POISON
    if (storage_.empty()) return;
    const unsigned char* bytes = raw();
    const size_t end = kGuardBytes + count_ * sizeof(T), total = storage_.size() * 8;
    if (on) {
      ASAN_POISON_MEMORY_REGION(bytes, kGuardBytes);
      ASAN_POISON_MEMORY_REGION(bytes + end, total - end);
    } else {
      ASAN_UNPOISON_MEMORY_REGION(bytes, total);
    }
#else
    (void)on;
#endif
  }
  std::vector<uint64_t> storage_;
  size_t count_ = 0;
};

// The random choices of one case.
class Source {
 public:
  virtual ~Source() = default;
  virtual uint64_t bits() = 0;
  // 0 .. n-1 (0 for n = 0).
  uint64_t below(uint64_t n) { return n == 0 ? 0 : bits() % n; }
  // [0, 1).
  double unit() { return static_cast<double>(bits() >> 11) * (1.0 / 9007199254740992.0); }
  bool percent(unsigned p) { return below(100) < p; }
  int64_t between(int64_t lo, int64_t hi) {  // lo .. hi, hi >= lo, small ranges
    return lo + static_cast<int64_t>(below(static_cast<uint64_t>(hi - lo) + 1));
  }
};

class SeededSource : public Source {
 public:
  explicit SeededSource(uint64_t seed) : engine_(seed) {}
  uint64_t bits() override { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

// The fuzzer's bytes, eight at a time; once they are used up, a generator
// seeded from all of them, so that a short input still makes a whole case.
class ByteSource : public Source {
 public:
  ByteSource(const uint8_t* data, size_t size) : data_(data), size_(size) {
    uint64_t hash = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
    rest_.seed(hash);
  }
  uint64_t bits() override {
    if (position_ >= size_) return rest_();
    uint64_t value = 0;
    for (int i = 0; i < 8 && position_ < size_; ++i) {
      value |= static_cast<uint64_t>(data_[position_++]) << (8 * i);
    }
    return value;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
  std::mt19937_64 rest_;
};

}  // namespace vdi_sweep
