// The angle conversions of every model's preparation mode 2 (deg2rad, rad2deg)
// and the pi they are derived from.  The models take pi as 3.1415927, not the
// full-precision value, so the conversions are 0.01745329277777778 and
// 57.29577866666166; users' results depend on exactly these bits.
#pragma once

namespace vdi {
namespace angles {

constexpr double kPi = 3.1415927;
constexpr double kDegToRad = kPi / 180.0;  // 0.01745329277777778
constexpr double kRadToDeg = 180.0 / kPi;  // 57.29577866666166

static_assert(kDegToRad == 0.01745329277777778, "deg2rad");
static_assert(kRadToDeg == 57.29577866666166, "rad2deg");

// Writes both conversions into the given places.
inline void writeAngleConstants(double* deg2rad, double* rad2deg) {
  *deg2rad = kDegToRad;
  *rad2deg = kRadToDeg;
}

}  // namespace angles
}  // namespace vdi
