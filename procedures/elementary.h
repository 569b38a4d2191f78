// The library's elementary functions.  Every function that IEEE 754 does not
// require to be exactly rounded is taken from SLEEF's scalar pure-C versions
// of 1-ulp accuracy (0.5 ulp for hypot): plain C code with no run-time choice
// of implementation, so that a result has the same bits on every x86-64
// processor, with or without FMA and wide vector units.  The C library's
// versions pick a different implementation per processor and may differ by
// an ulp or two.
//
// Exactly rounded operations (sqrt, fabs, fmod, floor, trunc, round, fmin,
// fmax) stay with <cmath>.
#pragma once

#include <sleef.h>

namespace vdi {
namespace em {

inline double exp(double x) { return Sleef_expd1_u10purec(x); }
inline double log(double x) { return Sleef_logd1_u10purec(x); }
inline double log10(double x) { return Sleef_log10d1_u10purec(x); }
inline double pow(double x, double y) { return Sleef_powd1_u10purec(x, y); }
inline double cbrt(double x) { return Sleef_cbrtd1_u10purec(x); }

inline double sin(double x) { return Sleef_sind1_u10purec(x); }
inline double cos(double x) { return Sleef_cosd1_u10purec(x); }
inline double tan(double x) { return Sleef_tand1_u10purec(x); }
inline double asin(double x) { return Sleef_asind1_u10purec(x); }
inline double acos(double x) { return Sleef_acosd1_u10purec(x); }
inline double atan(double x) { return Sleef_atand1_u10purec(x); }
inline double atan2(double y, double x) { return Sleef_atan2d1_u10purec(y, x); }

inline double sinh(double x) { return Sleef_sinhd1_u10purec(x); }
inline double cosh(double x) { return Sleef_coshd1_u10purec(x); }
inline double tanh(double x) { return Sleef_tanhd1_u10purec(x); }

inline double hypot(double x, double y) { return Sleef_hypotd1_u05purec(x, y); }

}  // namespace em
}  // namespace vdi
