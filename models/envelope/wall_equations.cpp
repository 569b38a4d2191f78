// Residuals of the wall node: the heat balance of the capacity and Fourier's law
// across each resistance.
#include "frame/model_records.h"
#include "models/envelope/wall_model.h"
#include "models/envelope/walls.h"

namespace vdi {

// Residual 1: the heat flows in minus the heat stored, (Qa - C dT/dt) + Qb.
// Residual 2: (Tpa - T) / R1 - Qa.  Residual 3: (Tpb - T) / (R2 + R3) - Qb.
void wallNodeResiduals(const WallNodeParameters& wall, const WallNodeValues& x, double* residuals) {
  // Heat flowing in through each side minus the heat stored. With C = 1000 and dT/dt = 0.002, a Qa
  // of 2 gives zero.
  double balance = x.Qa - wall.capacity * x.dTdt;
  if (wall.sideB) balance = balance + x.Qb;
  // Each equation is stored at its own variable's slot, so residual numbers follow kWallT, kWallQa
  // and kWallQb.
  residuals[kWallT] = balance;
  // With T = 20, Tpa = 22 and R1 = 0.5, this is zero when Qa = 4.
  residuals[kWallQa] = (x.Tpa - x.T) / wall.R1 - x.Qa;
  // Side b's two resistances act in series.
  if (wall.sideB) residuals[kWallQb] = (x.Tpb - x.T) / (wall.R2 + wall.R3) - x.Qb;
}

void VDIWALLSYM_RES(VDI_RES_PARAMS) {
  (void)resUnused1, (void)resUnused2, (void)resUnused3, (void)resUnused4, (void)resUnused5,
      (void)resUnused6, (void)intPars, (void)localVars;
  // Each argument points at the model's position in the host arrays. The first argument has no
  // use.
  VDIWALLSYM_RES_WORK(nullptr, residuals, &realPars[kSymC1], &realPars[kSymR1], &inputs[kWallTpa],
                      &ownVars[kWallT], &ownVars[kWallQa], &stateDerivs[kWallDTdt]);
}

void VDIWALL_RES(VDI_RES_PARAMS) {
  (void)resUnused1, (void)resUnused2, (void)resUnused3, (void)resUnused4, (void)resUnused5,
      (void)resUnused6, (void)intPars, (void)localVars;
  VDIWALL_RES_WORK(nullptr, residuals, &realPars[kWallC1korr], &realPars[kWallR1],
                   &realPars[kWallR2], &realPars[kWallR3], &inputs[kWallTpa], &inputs[kWallTpb],
                   &ownVars[kWallT], &ownVars[kWallQa], &ownVars[kWallQb], &stateDerivs[kWallDTdt]);
}

void VDIWALLSYM_RES_WORK(const void* unused, double* residuals, const double* C1, const double* R1,
                         const double* Tpa, const double* T, const double* Qa, const double* dTdt) {
  (void)unused;
  // sideB false makes the shared routine skip Qb and the third residual. The symmetric wall
  // therefore writes only two residuals, and its zeros are never read.
  const WallNodeParameters wall = {*C1, *R1, 0.0, 0.0, false};
  const WallNodeValues x = {*T, *Qa, 0.0, *Tpa, 0.0, *dTdt};
  wallNodeResiduals(wall, x, residuals);
}

void VDIWALL_RES_WORK(const void* unused, double* residuals, const double* C1korr, const double* R1,
                      const double* R2, const double* R3, const double* Tpa, const double* Tpb,
                      const double* T, const double* Qa, const double* Qb, const double* dTdt) {
  (void)unused;
  // Both sides are active, so all three residuals are written.
  const WallNodeParameters wall = {*C1korr, *R1, *R2, *R3, true};
  const WallNodeValues x = {*T, *Qa, *Qb, *Tpa, *Tpb, *dTdt};
  wallNodeResiduals(wall, x, residuals);
}

}  // namespace vdi
