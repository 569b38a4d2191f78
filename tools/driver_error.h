// The driver's one error type: a message for the person running it.  Driver
// code is host-side code; it reports through exceptions that main() turns into
// a message and a non-zero exit status.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vdi_driver {

struct DriverError : std::runtime_error {
  explicit DriverError(const std::string& message) : std::runtime_error(message) {}
};

// A chain needs a model that the library does not offer (MOD_DEF found 0).
struct ModelNotOffered : DriverError {
  ModelNotOffered(const std::string& message, int64_t index)
      : DriverError(message), modelIndex(index) {}
  int64_t modelIndex;
};

}  // namespace vdi_driver
