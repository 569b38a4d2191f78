// Host-array positions of the two wall models and the equations they share: the
// one-sided wall is the two-sided one without side b.
#pragma once

#include <cstdint>

namespace vdi {

// intPars: the size parameter n, the number of layers.
enum WallIntPar : int { kWallLayerCount = 0 };

// Own variables (0-based; residual r belongs to own variable r).  T is the state,
// its time derivative is stateDerivs(1).  Qb exists in VDIWALL only.
enum WallOwnVar : int { kWallT = 0, kWallQa = 1, kWallQb = 2 };
constexpr int kWallSymOwnVars = 2;
constexpr int kWallOwnVars = 3;

// Inputs (0-based): the side temperatures.  Tpb exists in VDIWALL only.
enum WallInput : int { kWallTpa = 0, kWallTpb = 1 };
constexpr int kWallSymInputs = 1;
constexpr int kWallInputs = 2;

// stateDerivs: dT/dt.
enum WallStateDeriv : int { kWallDTdt = 0 };

// realPars of VDIWALLSYM: CORE's scalars, then the four layer arrays.
enum WallSymRealPar : int { kSymA = 0, kSymC1 = 1, kSymR1 = 2, kSymFirstLayerArray = 3 };
// realPars of VDIWALL.
enum WallRealPar : int {
  kWallA = 0,
  kWallC1korr = 1,
  kWallR1 = 2,
  kWallR2 = 3,
  kWallR3 = 4,
  kWallFirstLayerArray = 5
};
// The layer arrays, each of n elements, in this order after CORE's scalars.
enum WallLayerArray : int { kLayerL = 0, kLayerLambda = 1, kLayerRho = 2, kLayerCp = 3 };

// 1-based number of a host-array position, as residual rows, Jacobian columns and
// link members count.
constexpr int64_t numberOf(int position) { return position + 1; }

// The node's capacity and resistances.  sideB is false for the one-sided wall,
// whose R2 and R3 are then not used.
struct WallNodeParameters {
  double capacity;  // C1 or C1korr
  double R1;
  double R2;
  double R3;
  bool sideB;
};

// The values one evaluation reads.
struct WallNodeValues {
  double T, Qa, Qb, Tpa, Tpb, dTdt;
};

// Writes the residuals (2 for the one-sided, 3 for the two-sided wall).
void wallNodeResiduals(const WallNodeParameters& wall, const WallNodeValues& x, double* residuals);

// The sparse Jacobian of the node equations in the host's modes.
void wallNodeJacobian(const WallNodeParameters& wall, const int64_t* ownVarCount, double* jacValues,
                      const int64_t* jacMode, const int64_t* jacCapacity, int64_t* jacCount,
                      int64_t* jacRowCol);

}  // namespace vdi
