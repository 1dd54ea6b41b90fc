/*
 * Fills the five waveform tables in one pass, the index running through one period.
 */
#include <algorithm>
#include <vector>

#include "platform/crt_random.h"
#include "sound/sample_types.h"
#include "sound/sound_math.h"

namespace quob {

SoundTables::SoundTables() {
  CrtRandom random;
  // A fixed seed with one draw per entry keeps the noise repeatable.
  random.Seed(0);
  std::vector<double> cosine(kSoundTableSize);
  for (int n = 0; n < kSoundTableSize; ++n) cosine[n] = n * 0.00004791259765625001;  // 3.14/65536
  // Works in place: the angles are replaced by their cosines.
  SoundCosArray(cosine.data(), cosine.data(), cosine.size());
  for (int n = 0; n < kSoundTableSize; ++n) {
    noise[n] = (random.Next() % 32767) * 2 - 32768;
    saw[n] = 32767 - n;
    softSaw[n] = TruncateToInt32(std::min(32767 * cosine[n], double(32767 - n)));
    triangle[n] = n <= 32767 ? 2 * n - 32767 : 98301 - 2 * n;
    square[n] = n <= 32767 ? 32767 : -32767;
  }
}

}  // namespace quob
