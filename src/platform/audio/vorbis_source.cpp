// Ogg Vorbis streams through libvorbisfile, read from memory.

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/format_converter.h"
#include "platform/audio/music_sources.h"

namespace quob {

namespace {

// The data source libvorbisfile reads through the callbacks below. `position` stays within 0 ..
// bytes.size(): reads take only what is left and seeks outside are refused.
struct MemoryFile {
  std::vector<uint8_t> bytes;
  size_t position = 0;
};

size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
  auto* f = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  // Only whole items are taken: with 10 bytes left and a size of 4 this gives 2 items and leaves
  // the last 2 bytes unread.
  const size_t items = std::min(count, (f->bytes.size() - f->position) / size);
  std::memcpy(out, f->bytes.data() + f->position, items * size);
  f->position += items * size;
  return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = ogg_int64_t(f->position);
  if (whence == SEEK_END) base = ogg_int64_t(f->bytes.size());
  const ogg_int64_t to = base + offset;
  // A refused seek leaves the position as it was. The end itself is allowed, because a seek to the
  // end followed by a tell is how the stream's length is found.
  if (to < 0 || to > ogg_int64_t(f->bytes.size())) return -1;
  f->position = size_t(to);
  return 0;
}

long TellMemory(void* source) {
  return long(static_cast<MemoryFile*>(source)->position);
}

const char* VorbisErrorText(int code) {
  switch (code) {
    case OV_ENOTVORBIS:
      return "not a Vorbis stream";
    case OV_EVERSION:
      return "a Vorbis version that cannot be read";
    case OV_EBADHEADER:
      return "a damaged Vorbis header";
    case OV_EREAD:
      return "a read error";
    default:
      return "not an Ogg Vorbis stream";
  }
}

// Works by demand: Read first empties the converter and calls Decode only when that gave too
// little, and Decode feeds the converter one block. libvorbisfile keeps the address of memory_, so
// the object must stay where it is once opened.
class VorbisSource final : public AudioSource {
 public:
  VorbisSource() = default;
  ~VorbisSource() override {
    // libvorbisfile cleans up after itself when opening fails, so only an opened file is cleared.
    if (opened_) ov_clear(&file_);
  }

  bool Open(std::vector<uint8_t> bytes, std::string* error) {
    memory_.bytes = std::move(bytes);
    // No close callback is given: the bytes belong to memory_ and go with this object.
    const ov_callbacks io = {ReadMemory, SeekMemory, nullptr, TellMemory};
    const int code = ov_open_callbacks(&memory_, &file_, nullptr, 0, io);
    if (code != 0) {
      if (error) *error = VorbisErrorText(code);
      return false;
    }
    opened_ = true;
    return StartLink(error);
  }

  size_t Read(float* stereo, size_t frames) override {
    size_t done = 0;
    while (done < frames) {
      const size_t got = converter_.Get(stereo + 2 * done, frames - done);
      done += got;
      if (done == frames) break;
      // Decode met a new format and left its first block in held_. Nothing more is decoded until
      // the converter returns 0 frames, since StartLink replaces the SDL stream and would lose
      // whatever the old link still had in it.
      if (relinkPending_) {
        if (got == 0) {
          // The old link's sound is out: the converter takes the new link's format.
          StartLink(nullptr);
          converter_.Put(held_.data(), held_.size() * sizeof(float));
          relinkPending_ = false;
        }
        continue;
      }
      // Tested after Get, so the tail released by the flush in Decode is still delivered before
      // the sound ends.
      if (ended_) break;
      Decode();
    }
    return done;
  }

  // -1 asks for the total of all links; the cast is needed because the library takes a non-const
  // pointer.
  double Seconds() const override { return ov_time_total(const_cast<OggVorbis_File*>(&file_), -1); }

  void Rewind() override {
    ov_pcm_seek(&file_, 0);
    converter_.Clear();
    ended_ = false;
    relinkPending_ = false;
    // Comes after the seek, because StartLink asks for the current link's format, and playback may
    // have stopped in a later link with a different one.
    StartLink(nullptr);
  }

 private:
  // The converter follows the format of the stream's current link.
  bool StartLink(std::string* error) {
    const vorbis_info* info = ov_info(&file_, -1);
    if (!info || info->channels < 1) {
      if (error) *error = "a stream without channels";
      return false;
    }
    channels_ = info->channels;
    rate_ = int(info->rate);
    return converter_.Open(AUDIO_F32SYS, channels_, rate_, error);
  }

  void Decode() {
    float** pcm = nullptr;
    int link = 0;
    const long got = ov_read_float(&file_, &pcm, 4096, &link);
    if (got == OV_HOLE) return;  // a gap in the data: go on with what follows
    // The end of the stream and an error other than a gap both end the sound here; the flush lets
    // out what the resampler holds.
    if (got <= 0) {
      converter_.Flush();
      ended_ = true;
      return;
    }
    const vorbis_info* info = ov_info(&file_, -1);
    const int channels = info ? info->channels : channels_;
    held_.resize(size_t(got) * size_t(channels));
    for (long i = 0; i < got; ++i) {
      // The decoder gives one array per channel, the converter wants them interleaved: in stereo,
      // frame 3 of channel 1 goes to index 3 * 2 + 1 = 7.
      for (int c = 0; c < channels; ++c) held_[size_t(i) * channels + c] = pcm[c][i];
    }
    // For example, a 44,100 Hz stereo link followed by a 22,050 Hz mono one. The block just
    // decoded is already in the new format, so it waits in held_ and must not go into the old
    // converter.
    if (info && (info->channels != channels_ || int(info->rate) != rate_)) {
      // A chained stream changes its format: the old link's sound is played out first.
      converter_.Flush();
      relinkPending_ = true;
      return;
    }
    converter_.Put(held_.data(), held_.size() * sizeof(float));
  }

  MemoryFile memory_;
  OggVorbis_File file_{};
  bool opened_ = false;
  bool ended_ = false;
  int channels_ = 0;
  int rate_ = 0;
  FormatConverter converter_;
  std::vector<float> held_;  // the last decoded block, interleaved
  bool relinkPending_ = false;
};

}  // namespace

std::unique_ptr<AudioSource> OpenVorbisFromMemory(std::vector<uint8_t> bytes, std::string* error) {
  auto source = std::make_unique<VorbisSource>();
  if (!source->Open(std::move(bytes), error)) return nullptr;
  return source;
}

std::unique_ptr<AudioSource> OpenVorbis(const std::filesystem::path& path, std::string* error) {
  return OpenSourceFile(path, OpenVorbisFromMemory, "cannot be played", error);
}

}  // namespace quob
