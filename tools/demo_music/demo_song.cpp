#include "demo_song.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "platform/crt_random.h"
#include "sound/sound_math.h"

namespace quob::music {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// A note C-4 plays a sample at 8,363 Hz. The drums are made at four times that rate and play
// two octaves up (a relative note of +24), so that C-4 gives them as they were made.
constexpr double kSampleRate = 8363.0 * 4;
constexpr int8_t kDrumRelativeNote = 24;
// One cycle of the pitched waveforms: at C-4 they sound at 8,363 / 32 = 261.3 Hz.
constexpr int kCycle = 32;

int16_t Level(double v) {
  const double c = v > 1 ? 1 : (v < -1 ? -1 : v);
  return TruncSample(c * 32000.0);
}

// e^(-t / tau) from the sound operations' power of one half, so the bytes are the same with
// every C library.
double Decay(double t, double tau) {
  return HalfPower(t / (tau * 0.6931471805599453));
}

// One looped cycle of a sum of sine harmonics with the given amplitudes.
XmInstrument Harmonic(std::string name, std::initializer_list<double> amplitudes) {
  XmInstrument in;
  in.name = std::move(name);
  double total = 0;
  for (double a : amplitudes) total += a;
  for (int n = 0; n < kCycle; ++n) {
    double v = 0;
    int k = 1;
    for (double a : amplitudes) v += a * SoundSin(kTwoPi * k++ * n / kCycle);
    in.sample.push_back(Level(0.9 * v / total));
  }
  in.loop = true;
  in.loopStart = 0;
  in.loopLength = kCycle;
  return in;
}

XmInstrument Pad() {
  XmInstrument in = Harmonic("pad", {1.0, 0.5, 0.33, 0.2, 0.12});
  in.volumeEnvelope = {{0, 0}, {24, 64}};
  in.sustainPoint = 1;
  in.fadeout = 600;
  in.vibratoDepth = 2;
  in.vibratoRate = 6;
  return in;
}

XmInstrument Bass() {
  XmInstrument in = Harmonic("bass", {1.0, 0.5, 0.333, 0.25, 0.2, 0.167, 0.143, 0.125, 0.111, 0.1});
  in.volumeEnvelope = {{0, 64}, {6, 48}, {30, 28}};
  in.sustainPoint = 2;
  in.fadeout = 2000;
  return in;
}

XmInstrument Lead() {
  XmInstrument in = Harmonic("lead", {1.0, 0, 0.333, 0, 0.2, 0, 0.143, 0, 0.111});
  in.volumeEnvelope = {{0, 64}, {4, 50}, {40, 20}, {80, 0}};
  in.vibratoDepth = 3;
  in.vibratoRate = 12;
  return in;
}

// An unlooped drum sound of `seconds` from a function of the time.
template <typename Sound>
XmInstrument Drum(std::string name, double seconds, Sound sound) {
  XmInstrument in;
  in.name = std::move(name);
  const int n = int(seconds * kSampleRate);
  for (int i = 0; i < n; ++i) in.sample.push_back(Level(sound(i / kSampleRate)));
  in.relativeNote = kDrumRelativeNote;
  return in;
}

XmInstrument Kick() {
  // A sine falling from 150 Hz to 50 Hz, its phase summed sample by sample.
  double phase = 0;
  return Drum("kick", 0.35, [phase](double t) mutable {
    const double f = 50 + 100 * Decay(t, 0.04);
    phase += kTwoPi * f / kSampleRate;
    return SoundSin(phase) * Decay(t, 0.12);
  });
}

XmInstrument Snare() {
  CrtRandom noise;
  noise.Seed(7);
  return Drum("snare", 0.22, [noise](double t) mutable {
    const double white = noise.Next() / 16383.5 - 1;
    return 0.6 * white * Decay(t, 0.06) + 0.5 * SoundSin(kTwoPi * 185 * t) * Decay(t, 0.05);
  });
}

XmInstrument HiHat() {
  CrtRandom noise;
  noise.Seed(11);
  double previous = 0;
  return Drum("hat", 0.06, [noise, previous](double t) mutable {
    // The difference of successive noise values keeps the high part of the noise.
    const double white = noise.Next() / 16383.5 - 1;
    const double high = white - previous;
    previous = white;
    return 0.45 * high * Decay(t, 0.015);
  });
}

enum Instrument : uint8_t {
  kPad = 1,
  kBass = 2,
  kLead = 3,
  kKick = 4,
  kSnare = 5,
  kHat = 6,
};

enum Channel { kDrums, kHats, kBassLine, kPad1, kPad2, kPad3, kMelody, kArpeggio, kChannels };

constexpr uint8_t kDrumNote = NoteNumber(4, 0);
constexpr uint8_t Volume(int v) {
  return uint8_t(0x10 + v);
}

struct Chord {
  uint8_t root;                  // the bass note
  std::array<uint8_t, 3> tones;  // the pad's three notes
};

// Semitones: C 0, D 2, E 4, F 5, G 7, A 9, B 11.
const Chord kAm = {NoteNumber(2, 9), {NoteNumber(3, 9), NoteNumber(4, 0), NoteNumber(4, 4)}};
const Chord kF = {NoteNumber(2, 5), {NoteNumber(3, 5), NoteNumber(3, 9), NoteNumber(4, 0)}};
const Chord kC = {NoteNumber(3, 0), {NoteNumber(4, 0), NoteNumber(4, 4), NoteNumber(4, 7)}};
const Chord kG = {NoteNumber(2, 7), {NoteNumber(3, 7), NoteNumber(3, 11), NoteNumber(4, 2)}};

class PatternBuilder {
 public:
  PatternBuilder() { pattern_.cells.resize(size_t(pattern_.rows) * kChannels); }
  XmCell& At(int row, int channel) {
    return pattern_.cells[size_t(row) * kChannels + size_t(channel)];
  }
  void Note(int row, int channel, uint8_t note, uint8_t instrument, int volume = 64) {
    At(row, channel) = XmCell{note, instrument, Volume(volume), 0, 0};
  }
  XmPattern Take() { return std::move(pattern_); }

  // Two chords of 16 rows each: the pad holds them, the bass (when wanted) plays eighths.
  void Chords(const Chord& first, const Chord& second, bool bass, int padVolume = 48) {
    for (int half = 0; half < 2; ++half) {
      const Chord& c = half == 0 ? first : second;
      const int at = 16 * half;
      for (int k = 0; k < 3; ++k) Note(at, kPad1 + k, c.tones[size_t(k)], kPad, padVolume);
      if (!bass) continue;
      for (int r = 0; r < 16; r += 2) {
        // The root, an octave up on the off-beat before each half bar.
        const bool up = r == 6 || r == 14;
        Note(at + r, kBassLine, uint8_t(c.root + (up ? 12 : 0)), kBass, 60);
      }
    }
  }

  // Eighths over the chord tones an octave up.
  void Arpeggio(const Chord& first, const Chord& second) {
    for (int r = 0; r < 32; r += 2) {
      const Chord& c = r < 16 ? first : second;
      const int step = (r / 2) % 4;
      const int index = step == 3 ? 1 : step;
      Note(r, kArpeggio, uint8_t(c.tones[size_t(index)] + 12), kLead, 28);
    }
  }

  void Drums(bool full) {
    for (int r = 0; r < 32; r += 8) Note(r, kDrums, kDrumNote, kKick, 64);
    if (!full) return;
    for (int r = 4; r < 32; r += 8) Note(r, kDrums, kDrumNote, kSnare, 48);
    for (int r = 2; r < 32; r += 4) Note(r, kHats, kDrumNote, kHat, 36);
  }

  void Melody(std::initializer_list<std::pair<int, uint8_t>> notes) {
    for (const auto& [row, note] : notes) {
      if (note == kKeyOff) {
        At(row, kMelody) = XmCell{kKeyOff, 0, 0, 0, 0};
      } else {
        Note(row, kMelody, note, kLead, 52);
      }
    }
  }

 private:
  XmPattern pattern_ = XmPattern{32, {}};
};

}  // namespace

XmSong DemoSong() {
  XmSong song;
  song.name = "quobrastine night";
  song.channels = kChannels;
  song.speed = 6;
  song.bpm = 120;  // a row lasts 125 ms, a pattern of 32 rows four seconds
  song.instruments = {Pad(), Bass(), Lead(), Kick(), Snare(), HiHat()};

  // Under the title card: the pad alone.
  PatternBuilder intro;
  intro.Chords(kAm, kF, false);
  // Into the valley: bass and an arpeggio.
  PatternBuilder valley;
  valley.Chords(kC, kG, true);
  valley.Arpeggio(kC, kG);
  // The planet sets out: drums.
  PatternBuilder drive;
  drive.Chords(kAm, kF, true);
  drive.Drums(true);
  drive.Arpeggio(kAm, kF);
  // Following the planet: the lead.
  PatternBuilder lead1;
  lead1.Chords(kC, kG, true);
  lead1.Drums(true);
  lead1.Melody({{0, NoteNumber(5, 4)},
                {4, NoteNumber(5, 7)},
                {6, NoteNumber(5, 4)},
                {8, NoteNumber(5, 2)},
                {12, NoteNumber(5, 0)},
                {16, NoteNumber(5, 2)},
                {20, NoteNumber(4, 11)},
                {22, NoteNumber(5, 2)},
                {24, NoteNumber(5, 7)},
                {30, kKeyOff}});
  PatternBuilder lead2;
  lead2.Chords(kAm, kF, true);
  lead2.Drums(true);
  lead2.Melody({{0, NoteNumber(5, 0)},
                {4, NoteNumber(5, 4)},
                {8, NoteNumber(5, 9)},
                {12, NoteNumber(5, 7)},
                {16, NoteNumber(5, 5)},
                {20, NoteNumber(5, 4)},
                {24, NoteNumber(5, 0)},
                {28, NoteNumber(4, 9)}});
  // Back to the start view: the pad on A minor, fading out.
  PatternBuilder outro;
  for (int k = 0; k < 3; ++k) outro.Note(0, kPad1 + k, kAm.tones[size_t(k)], kPad, 48);
  outro.Note(0, kBassLine, kAm.root, kBass, 60);
  outro.Note(0, kDrums, kDrumNote, kKick, 64);
  for (int r = 2; r < 32; r += 2) {
    const int left = 30 - r;  // rows until silence
    for (int k = 0; k < 3; ++k) outro.At(r, kPad1 + k).volume = Volume(std::max(0, 48 * left / 30));
    outro.At(r, kBassLine).volume = Volume(std::max(0, 60 * left / 30));
  }

  for (PatternBuilder* p : {&intro, &valley, &drive, &lead1, &lead2, &outro}) {
    song.patterns.push_back(p->Take());
  }
  song.orders = {0, 1, 2, 3, 4, 5};
  return song;
}

XmSong ToneSong(int rows) {
  XmSong song;
  song.name = "tone";
  song.channels = 2;
  song.speed = 6;
  song.bpm = 125;
  song.instruments = {Harmonic("tone", {1.0, 0, 0.333, 0, 0.2})};
  XmPattern pattern;
  pattern.rows = rows;
  pattern.cells.resize(size_t(rows) * 2);
  pattern.cells[0] = XmCell{NoteNumber(4, 9), 1, Volume(64), 0, 0};
  song.patterns.push_back(std::move(pattern));
  song.orders = {0};
  return song;
}

}  // namespace quob::music
