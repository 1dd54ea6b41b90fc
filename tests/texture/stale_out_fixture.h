#pragma once

// Commands run over a stale out picture: a preview or a Change re-runs a command at a stage
// that holds an earlier result rather than a copy of previous, so a command must not rely on
// out's colour bytes (and those that keep alpha keep out's).

#include <initializer_list>

#include "filter_fixture.h"

namespace quob::test {

class StaleOutTest : public FilterTest {
 protected:
  void RunOverStaleOut(int row, std::initializer_list<int32_t> params,
                       Bgra stale = Bgra{9, 9, 9, 9}) {
    FillUniform(Out(), stale);
    RunInPlace(row, params);
  }
};

}  // namespace quob::test
