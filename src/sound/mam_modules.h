#pragma once

#include <cstdint>

namespace quob {

// The modular ("mam_") sound modules: input X, output Y (never the same stage), length L and the
// arguments converted from the step's parameters. `scratch` points at the job's real-valued work
// arrays (three of the longest sample, see SoundJob::Scratch).

void MamLsFilter(const int16_t* x, int16_t* y, int length, double factor, double* scratch);
void MamHsFilter(const int16_t* x, int16_t* y, int length, double factor);
void MamResonator(const int16_t* x, int16_t* y, int length, double frequency, double resonance,
                  double decay, double* scratch);
void MamSlewCompressor(const int16_t* x, int16_t* y, int length, double factor, double limitation);
void MamDistorter(const int16_t* x, int16_t* y, int length, double centre, double high,
                  double centrePosition);
void MamFmOperator(const int16_t* x, int16_t* y, int length, double frequency, double amp,
                   double modulation, double* scratch);
void MamHpFilter(const int16_t* x, int16_t* y, int length, double frequency, double* scratch);
void MamLpFilter(const int16_t* x, int16_t* y, int length, int cutoff, int resonance);
void MamNormalise(const int16_t* x, int16_t* y, int length);
void MamEasyLoop(const int16_t* x, int16_t* y, int length, double smooth);
void MamLpFilter2(const int16_t* x, int16_t* y, int length, int cutoff, int resonance,
                  int cutoffSpeed, int cutoffAmp, int resonanceSpeed, int resonanceAmp, int phase,
                  double* scratch, double* scratch2);

}  // namespace quob
