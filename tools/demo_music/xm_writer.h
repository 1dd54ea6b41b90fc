#pragma once

// Writes FastTracker 2 modules (".xm", version 1.04) from notes and sample data: the writer
// behind the example pack's music and the test modules.

#include <cstdint>
#include <string>
#include <vector>

namespace quob::music {

// Notes: 1 = C-0 ... 96 = B-7; 97 releases the note (key off).
constexpr uint8_t kKeyOff = 97;
constexpr uint8_t NoteNumber(int octave, int semitone) {
  return uint8_t(octave * 12 + semitone + 1);
}

struct XmCell {
  uint8_t note = 0;        // 0: none
  uint8_t instrument = 0;  // 1-based; 0: none
  uint8_t volume = 0;      // the volume column: 0x10 + 0..64 sets the volume; 0: none
  uint8_t effect = 0;
  uint8_t parameter = 0;
};

struct XmPattern {
  int rows = 64;
  std::vector<XmCell> cells;  // rows x channels, row by row
};

struct XmEnvelopePoint {
  uint16_t tick = 0;
  uint16_t value = 0;  // 0..64
};

// One instrument with one 16-bit sample. A note C-4 plays the sample at 8,363 Hz shifted by
// `relativeNote` semitones.
struct XmInstrument {
  std::string name;
  std::vector<int16_t> sample;
  bool loop = false;
  uint32_t loopStart = 0, loopLength = 0;  // in samples
  uint8_t volume = 64;
  int8_t finetune = 0;
  uint8_t panning = 128;
  int8_t relativeNote = 0;
  std::vector<XmEnvelopePoint> volumeEnvelope;  // up to 12 points; empty: none
  int sustainPoint = -1;                        // -1: none
  uint16_t fadeout = 0;                         // after key off
  uint8_t vibratoDepth = 0, vibratoRate = 0;    // a sine vibrato
};

struct XmSong {
  std::string name;
  int channels = 8;
  int speed = 6;  // ticks per row
  int bpm = 125;
  std::vector<uint8_t> orders;
  std::vector<XmPattern> patterns;
  std::vector<XmInstrument> instruments;
};

// The module's bytes.
std::string WriteXm(const XmSong& song);

}  // namespace quob::music
