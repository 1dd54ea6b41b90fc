#pragma once

// The hot loops of the sound code are built twice, for AVX2 and for any x86-64, and the
// version for the machine is chosen when the program starts (an ifunc resolver). Both versions
// compute the same bytes: they are built without contraction, like everything else.
// ThreadSanitizer's run-time is not yet set up when ifunc resolvers run and crashes there, so a
// ThreadSanitizer build keeps the one default version.
#if defined(__SANITIZE_THREAD__)
#define QUOB_HOT_LOOP __attribute__((optimize("O3")))
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUOB_HOT_LOOP __attribute__((optimize("O3")))
#endif
#endif
#ifndef QUOB_HOT_LOOP
#define QUOB_HOT_LOOP __attribute__((target_clones("avx2", "default"), optimize("O3")))
#endif
