/*
 * Serializes a song into the bytes of an XM module, appending little-endian fields to one string.
 * WriteXm puts down the module header and order table, then the patterns, then the instruments,
 * each followed by its sample data. A reader finds its way by the sizes stored in the headers, so
 * a field added or removed must be matched in the size written before it.
 */
#include "xm_writer.h"

#include <algorithm>

namespace quob::music {

namespace {

// Keeps only the low byte, which lets Put16 and Put32 pass shifted values without masking: 0x0104
// becomes 04 01.
void Put8(std::string& out, uint32_t v) {
  out += char(v & 0xFF);
}

void Put16(std::string& out, uint32_t v) {
  Put8(out, v);
  Put8(out, v >> 8);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, v);
  Put16(out, v >> 16);
}

// A text field of fixed width, cut or padded with zeros.
void PutText(std::string& out, const std::string& text, size_t width) {
  std::string field = text.substr(0, width);
  field.resize(width, '\0');
  out += field;
}

// The cells are packed into a separate buffer first, because the header in front of them holds
// their packed size.
void PutPattern(std::string& out, const XmPattern& pattern, int channels) {
  std::string data;
  for (int r = 0; r < pattern.rows; ++r) {
    for (int c = 0; c < channels; ++c) {
      const size_t at = size_t(r) * size_t(channels) + size_t(c);
      // A cell list shorter than rows x channels is allowed: the rest counts as empty cells.
      const XmCell cell = at < pattern.cells.size() ? pattern.cells[at] : XmCell{};
      // Packed: a flag byte names the fields that follow.
      uint8_t flags = 0x80;
      // The fields must follow in the order of their flag bits. Note 49, instrument 4 and volume
      // 0x50 give 87 31 04 50 in hex; an empty cell is the single byte 80.
      if (cell.note) flags |= 0x01;
      if (cell.instrument) flags |= 0x02;
      if (cell.volume) flags |= 0x04;
      if (cell.effect) flags |= 0x08;
      if (cell.parameter) flags |= 0x10;
      Put8(data, flags);
      if (cell.note) Put8(data, cell.note);
      if (cell.instrument) Put8(data, cell.instrument);
      if (cell.volume) Put8(data, cell.volume);
      if (cell.effect) Put8(data, cell.effect);
      if (cell.parameter) Put8(data, cell.parameter);
    }
  }
  Put32(out, 9);  // header length
  Put8(out, 0);   // packing type
  Put16(out, uint32_t(pattern.rows));
  Put16(out, uint32_t(data.size()));
  out += data;
}

void PutInstrument(std::string& out, const XmInstrument& in) {
  // The size counts itself and everything up to the sample header: 33 bytes to the note table, 96
  // for the table, 96 for both envelopes and 38 for the rest.
  Put32(out, 263);
  PutText(out, in.name, 22);
  Put8(out, 0);   // type
  Put16(out, 1);  // one sample
  // Size of the sample header: three 32-bit fields, six single bytes and the 22-byte name.
  Put32(out, 40);
  out.append(96, '\0');  // every note plays sample 0
  const size_t points = std::min<size_t>(in.volumeEnvelope.size(), 12);
  // The table has 12 slots whatever the envelope's length; unused ones are zero and the point
  // count tells them apart.
  for (size_t i = 0; i < 12; ++i) {
    const XmEnvelopePoint p = i < points ? in.volumeEnvelope[i] : XmEnvelopePoint{};
    Put16(out, p.tick);
    Put16(out, p.value);
  }
  out.append(48, '\0');  // no panning envelope
  Put8(out, uint32_t(points));
  Put8(out, 0);
  // Without a sustain point a 0 is stored, which has no effect because flag 0x02 below stays
  // clear.
  Put8(out, in.sustainPoint >= 0 ? uint32_t(in.sustainPoint) : 0);
  Put8(out, 0);  // volume loop start and end
  Put8(out, 0);
  Put8(out, 0);  // panning sustain, loop start, loop end
  Put8(out, 0);
  Put8(out, 0);
  uint8_t volumeType = 0;
  if (points > 0) volumeType |= 0x01;
  if (points > 0 && in.sustainPoint >= 0) volumeType |= 0x02;
  Put8(out, volumeType);
  Put8(out, 0);  // panning type
  Put8(out, 0);  // vibrato type (sine), sweep, depth, rate
  Put8(out, 0);
  Put8(out, in.vibratoDepth);
  Put8(out, in.vibratoRate);
  Put16(out, in.fadeout);
  out.append(22, '\0');

  // The sample header, then the data as differences of successive samples.
  Put32(out, uint32_t(in.sample.size() * 2));
  // Lengths and loop bounds are in bytes here, two per sample: a loop of 32 samples is stored as
  // 64.
  Put32(out, in.loop ? in.loopStart * 2 : 0);
  Put32(out, in.loop ? in.loopLength * 2 : 0);
  Put8(out, in.volume);
  Put8(out, uint8_t(in.finetune));
  Put8(out, (in.loop ? 0x01 : 0x00) | 0x10);  // forward loop, 16-bit
  Put8(out, in.panning);
  Put8(out, uint8_t(in.relativeNote));
  Put8(out, 0);
  PutText(out, in.name, 22);
  int16_t previous = 0;
  for (int16_t s : in.sample) {
    // Unsigned arithmetic lets large steps wrap: from -32000 to 32000 is stored as 64000, and
    // adding it modulo 65536 restores the sample.
    Put16(out, uint16_t(uint16_t(s) - uint16_t(previous)));
    previous = s;
  }
}

}  // namespace

std::string WriteXm(const XmSong& song) {
  std::string out;
  out += "Extended Module: ";
  PutText(out, song.name, 20);
  Put8(out, 0x1A);
  PutText(out, "quobrastine", 20);
  Put16(out, 0x0104);
  // Counts from this field on: 4 bytes for itself, eight 16-bit words and the 256-byte order
  // table.
  Put32(out, 276);
  Put16(out, uint32_t(song.orders.size()));
  Put16(out, 0);  // restart position
  Put16(out, uint32_t(song.channels));
  Put16(out, uint32_t(song.patterns.size()));
  Put16(out, uint32_t(song.instruments.size()));
  Put16(out, 1);  // linear frequencies
  Put16(out, uint32_t(song.speed));
  Put16(out, uint32_t(song.bpm));
  // The table is always 256 bytes, padded with zeros; the song length above says how many entries
  // count.
  for (size_t i = 0; i < 256; ++i) Put8(out, i < song.orders.size() ? song.orders[i] : 0);
  for (const XmPattern& p : song.patterns) PutPattern(out, p, song.channels);
  for (const XmInstrument& in : song.instruments) PutInstrument(out, in);
  return out;
}

}  // namespace quob::music
