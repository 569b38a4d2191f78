// Preparation of the two facade models: the size checks and the derived size
// are common; mode 2 writes the angle constants into each model's positions.
#include "models/angle_constants.h"
#include "models/climate/facade_positions.h"
#include "models/climate/facades.h"

namespace vdi {

namespace facade {

void setAngleConstants(const void* unused1, const void* unused2, double* deg2rad,
                       double* rad2deg) {
  (void)unused1;
  (void)unused2;
  angles::writeAngleConstants(deg2rad, rad2deg);
}

void deriveFacadeSizes(int64_t* intPars) {
  // Unsigned arithmetic: the counts come from the host, and a product beyond
  // the 64-bit range wraps instead of being undefined.
  const uint64_t product = static_cast<uint64_t>(intPars[facade_size::nWDir]) *
                           static_cast<uint64_t>(intPars[facade_size::nLeak]);
  intPars[facade_size::nLeak_nWDir] = static_cast<int64_t>(product);
}

const char* const facadeBlockNames[4] = {"CORE", "nWDir", "nLeak", "nLeak_nWDir"};

const SizeCheck facadeSizeChecks[2] = {
    {facade_size::nWDir + 1, 1, kNoMaximum, "The value nWDir=",
     " goes beyond limit. Valid range is nWDir=>1"},
    {facade_size::nLeak + 1, 0, kNoMaximum, "The value nLeak=",
     " goes beyond limit. Valid range is nLeak=>0"},
};

void deriveFaceClimateFileRealPars(int64_t*, double* realPars) {
  facade::setAngleConstants(nullptr, nullptr, &realPars[facecf::par::deg2rad],
                            &realPars[facecf::par::rad2deg]);
}

void deriveFaceRealPars(int64_t*, double* realPars) {
  facade::setAngleConstants(nullptr, nullptr, &realPars[face::par::deg2rad],
                            &realPars[face::par::rad2deg]);
}

}  // namespace facade

void VDI2078FACECLIMATEFILE_PREP(VDI_PREP_USED_PARAMS) {
  runPreparation(faceClimateFileDescription, prepMode, intPars, realPars);
}

void VDI2078FACE_PREP(VDI_PREP_USED_PARAMS) {
  runPreparation(faceDescription, prepMode, intPars, realPars);
}

}  // namespace vdi
