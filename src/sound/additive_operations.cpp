// Additive sounds built from sums of sines or soft-saw waves: SinPack, SinPackSlide, BaseDrum,
// SinPack2, SSawPack. None of them clamps; the sums stay within 16 bits by their weights.

#include <algorithm>

#include "sound/sine_blocks.h"
#include "sound/sound_operations.h"

namespace quob {

// The first callback sets eight angles for sample i, stride apart; the second sums their sines.
// The weights add up to 4 * 6096 + 96 + 196 + 1396 + 2096 = 28168, so even eight peaks at once
// stay below 32767.
void RunSinPack(const SoundJob& job) {
  SinesToSamples<8>(
      job.out, job.length,
      [](int i, double* a, int stride) {
        a[0] = double(i) * 0.0032040816326530616;  // 22.5 K
        a[1 * stride] = double(i) * 220 * kSoundK;
        a[2 * stride] = double(i) * 110 * kSoundK;
        a[3 * stride] = double(i) * 55 * kSoundK;
        a[4 * stride] = double(i) * 3440 * kSoundK;
        a[5 * stride] = double(i) * 1720 * kSoundK;
        a[6 * stride] = double(i) * 880 * kSoundK;
        a[7 * stride] = double(i) * 440 * kSoundK;
      },
      [=](int, const double* s, int stride) {
        return ((s[0] + s[1 * stride] + s[2 * stride] + s[3 * stride]) * 6096 + s[4 * stride] * 96 +
                s[5 * stride] * 196 + s[6 * stride] * 1396 + s[7 * stride] * 2096);
      });
}

// p1 = 128 holds the pitch at p2, a larger p1 makes it fall and a smaller one makes it rise. The
// weights are those of SinPack, listed for a different order of angles, so the peak is again
// 28168.
void RunSinPackSlide(const SoundJob& job) {
  const int64_t speed = int64_t(job.p(1)) - 128;
  const double base = job.p(2);
  SinesToSamples<8>(
      job.out, job.length,
      [&](int i, double* a, int stride) {
        // The pitch stops falling at 30: with p1 = 192 and p2 = 440 it loses 1 every 4 samples and
        // gets there at i = 1640.
        const double f = std::max(base - double(speed) * double(i) / 256, 30.0);
        // The angle is i times the present f, not a running sum of f, so during the slide the
        // heard pitch moves twice as fast as f.
        const double y = double(i) * f;
        a[0] = y * kSoundK / 8;
        a[1 * stride] = y * kSoundK / 16;
        a[2 * stride] = y * kSoundK / 2;
        a[3 * stride] = y * kSoundK / 4;
        a[4 * stride] = y * kSoundK;
        a[5 * stride] = 2 * y * kSoundK;
        a[6 * stride] = 4 * y * kSoundK;
        a[7 * stride] = 8 * y * kSoundK;
      },
      [=](int, const double* s, int stride) {
        return ((s[0] + s[1 * stride] + s[2 * stride] + s[3 * stride]) * 6096 +
                s[4 * stride] * 2096 + s[5 * stride] * 1396 + s[6 * stride] * 196 +
                s[7 * stride] * 96);
      });
}

// Each angle has the form i f / (i / c + 1), which levels off towards f c, so the pitch drops as f
// / (i / c + 1)^2: the first sine starts at 3520 and has come down to 880 at i = 700.
void RunBaseDrum(const SoundJob& job) {
  SinesToSamples<5>(
      job.out, job.length,
      [](int i, double* a, int stride) {
        const double t = i;
        a[0] = double(i) * 3520 / (t / 700 + 1) * kSoundK;
        a[1 * stride] = double(i) * 2640 / (t / 800 + 1) * kSoundK;
        a[2 * stride] = double(i) * 1760 / (t / 400 + 1) * kSoundK;
        a[3 * stride] = double(i) * 880 / (t / 800 + 1) * kSoundK;
        a[4 * stride] = double(i) * 440 / (t / 900 + 1) * kSoundK;
      },
      [=](int, const double* s, int stride) {
        // The nested halving gives the sines weights of 1/16, 1/16, 1/8, 1/4 and 1/2, which add up
        // to 1, so the peak is 32767.
        return (((((32767 * s[0] + 32767 * s[1 * stride]) / 2 + 32767 * s[2 * stride]) / 2 +
                  32767 * s[3 * stride]) /
                     2 +
                 32767 * s[4 * stride]) /
                2);
      });
}

void RunSinPack2(const SoundJob& job) {
  // y = p1 i and its multiples n y are exact integers, so i (n p1) as a double product equals
  // them converted.
  const int64_t p1 = job.p(1);
  const double y1 = double(p1), y2 = double(2 * p1), y3 = double(3 * p1), y4 = double(4 * p1),
               y5 = double(5 * p1), y6 = double(6 * p1);
  const double p2 = job.p(2), p3 = job.p(3), p4 = job.p(4), p5 = job.p(5), p6 = job.p(6),
               p7 = job.p(7);
  SinesToSamples<6>(
      job.out, job.length,
      [=](int i, double* a, int stride) {
        const double t = i;
        a[0] = t * y6 * kSoundK;
        a[1 * stride] = t * y3 * kSoundK;
        a[2 * stride] = t * y5 * kSoundK;
        a[3 * stride] = t * y4 * kSoundK;
        a[4 * stride] = t * y2 * kSoundK;
        a[5 * stride] = t * y1 * kSoundK;
      },
      [=](int, const double* s, int stride) {
        // p(n + 1) weights the sine at n times p1. The last factor is 32767 / 6, so six weights of
        // 256 would just reach 32767. Reordering the additions can change the rounding and so the
        // truncated sample.
        return ((p7 * s[0] + p4 * s[1 * stride] + p6 * s[2 * stride] + p5 * s[3 * stride] +
                 p3 * s[4 * stride] + p2 * s[5 * stride]) /
                256 * 5461.166666666666);
      });
}

void RunSSawPack(const SoundJob& job) {
  const int64_t p1 = job.p(1);
  const auto& softSaw = job.store.tables.softSaw;
  double step[6];
  double weight[6];
  for (int n = 1; n <= 6; ++n) {
    step[n - 1] = double(p1 * n);                // y n = i (p1 n), exact as a double product
    weight[n - 1] = double(job.p(n + 1)) / 256;  // C p / 256 = C (p / 256): both exact
  }
  // Table positions for a block of samples first, then the sums.
  constexpr int kBlock = 256;
  int32_t index[6][kBlock];
  for (int start = 0; start < job.length; start += kBlock) {
    for (int n = 0; n < 6; ++n) {
      for (int j = 0; j < kBlock; ++j) {
        // The mask wraps the position into 0 .. 65535, negative values included. The whole block
        // is filled even when fewer samples remain; count limits what is written.
        index[n][j] = TruncateToInt32(double(start + j) * step[n] * kSoundD) & 0xFFFF;
      }
    }
    const int count = job.length - start < kBlock ? job.length - start : kBlock;
    for (int j = 0; j < count; ++j) {
      double sum = softSaw[size_t(index[0][j])] * weight[0];
      for (int n = 1; n < 6; ++n) sum = sum + softSaw[size_t(index[n][j])] * weight[n];
      job.out[start + j] = TruncSample(sum / 6);
    }
  }
}

}  // namespace quob
