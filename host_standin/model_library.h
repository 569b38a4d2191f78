// A model library's five entry points as a host calls them, for the host-side
// programs (the definition printer and the library tests).
#pragma once

#include <cstdint>
#include <string>

namespace vdi_host {

using InitEntry = void (*)();
using DefEntry = void (*)(const int64_t*, int64_t*, double*, char*, int64_t*, int64_t*, int64_t*,
                          int64_t*, int64_t*, int64_t*, int64_t*, int64_t*, int64_t*, int64_t*,
                          int64_t*, int64_t*, char*, char*, char*, int64_t*, void*, void*, int64_t,
                          int64_t, int64_t, int64_t, int64_t);
using PrepEntry = void (*)(const int64_t*, const int64_t*, void*, void*, void*, int64_t*, void*,
                           double*);
using ResEntry = void (*)(const int64_t*, void*, void*, void*, void*, void*, void*, double*,
                          double*, int64_t*, double*, double*, double*, double*);
using JacEntry = void (*)(const int64_t*, void*, const int64_t*, void*, void*, void*, void*, void*,
                          double*, void*, double*, int64_t*, void*, double*, void*, double*,
                          const int64_t*, const int64_t*, int64_t*, int64_t*);

// Room a host gives for the size blocks of one definition (CORE included).
constexpr int64_t kMaxBlocks = 16;
// Width of the host's name fields.
constexpr int64_t kTextLength = 30;

// A text field without its trailing blanks.
inline std::string trimmedText(const char* text, int64_t length) {
  std::string s(text, static_cast<size_t>(length));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace vdi_host
