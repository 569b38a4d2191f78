// Derivative twins of the moist-air procedures.  Each takes the arguments of its
// value procedure and writes the partial derivatives by those arguments, in
// argument order, into d.  The twins compute no value.
#pragma once

namespace vdi {

void satVapPressD(const double* T, double* d);
void humRatioFromPVapD(const double* P, const double* pv, double* d);
void dewPointFromPVapD(const double* pv, double* d);
void moistAirDensityD(const double* T, const double* x, double* d);
void moistAirDensityPD(const double* T, const double* x, const double* P, double* d);
void dryAirDensityD(const double* T, const double* x, const double* P, double* d);
void dryAirDensityPAtmD(const double* T, const double* x, double* d);
void dewPointFromHumRatioD(const double* x, const double* P, double* d);
void dewPointFromHumRatioPAtmD(const double* x, double* d);
void moistAirEnthalpyD(const double* T, const double* x, double* d);
void satEnthalpyD(const double* T, const double* P, double* d);
void satEnthalpyPAtmD(const double* T, double* d);
void tempFromEnthalpyD(const double* h, const double* x, double* d);
void humRatioFromEnthalpyD(const double* T, const double* h, double* d);
void relHumFromHumRatioD(const double* P, const double* pws, const double* x, double* d);
void satTempFromEnthalpyD(const double* h, double* d);
void wetBulbTempD(const double* T, const double* x, const double* P, double* d);
void wetBulbTempPAtmD(const double* T, const double* x, double* d);

}  // namespace vdi
