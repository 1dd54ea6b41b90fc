# Compiler settings shared by every target of the project.
#
# Results are bit-exact against the player that regenerates textures, meshes and samples from
# the exported integers, so floating-point code must be evaluated exactly as written: no
# contraction into fused multiply-adds, no value-changing optimisations.
add_library(quob_options INTERFACE)
target_compile_options(quob_options INTERFACE
  -Wall -Wextra -Wpedantic -Wno-unused-parameter
  -ffp-contract=off
  -fno-fast-math
  -fno-associative-math
  -fno-reciprocal-math
  -fsigned-zeros
  -ftrapping-math)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  # Single and double precision go through SSE2 as the reference results expect; extended
  # precision is long double (the x87 80-bit format).
  target_compile_options(quob_options INTERFACE -msse2 -mfpmath=sse)
endif()
if(QUOB_WERROR)
  target_compile_options(quob_options INTERFACE -Werror)
endif()
if(QUOB_SANITIZE_THREAD)
  target_compile_options(quob_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(quob_options INTERFACE -fsanitize=thread)
  # The suppressions go into every program, so that none needs TSAN_OPTIONS to run clean.
  set(supp ${CMAKE_SOURCE_DIR}/tests/tsan.supp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${supp})
  file(READ ${supp} QUOB_TSAN_SUPPRESSIONS)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/tsan_suppressions.cpp.in
                 ${CMAKE_BINARY_DIR}/tsan_suppressions.cpp @ONLY)
  target_sources(quob_options INTERFACE ${CMAKE_BINARY_DIR}/tsan_suppressions.cpp)
endif()
if(QUOB_SANITIZE)
  target_compile_options(quob_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
  target_link_options(quob_options INTERFACE -fsanitize=address,undefined)
endif()
