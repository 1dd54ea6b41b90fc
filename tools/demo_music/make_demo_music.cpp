// Writes the example pack's music, data/examples/demo.xm, from the notes and synthesized
// instruments of demo_song.cpp.
//
// usage: quob-make-demo-music OUT.xm

#include <cstdio>

#include "demo_song.h"
#include "platform/file_io.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quob-make-demo-music OUT.xm\n");
    return 2;
  }
  const quob::FileResult r =
      quob::WriteFileAtomically(argv[1], quob::music::WriteXm(quob::music::DemoSong()));
  if (!r.ok) {
    std::fprintf(stderr, "quob-make-demo-music: %s\n", r.error.c_str());
    return 1;
  }
  return 0;
}
