#!/usr/bin/env bash
# scripts/check-includes passes on the repository and fails, naming each line, on a small tree
# whose files include what its table forbids.
# Usage: check_includes_test.sh CHECKER REPOSITORY
set -uo pipefail
checker="$1"
repo="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! out="$("$checker" "$repo" 2>&1)"; then
  fail "the repository breaks its own table:"
  echo "$out"
fi

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/app" "$tree/src/texture" "$tree/src/pack" "$tree/src/ui" "$tree/src/odd"
cat > "$tree/src/README.md" <<'TABLE'
| folder | holds | may include |
|---|---|---|
| `app/` | the base | `render/effects.h`, `*_types.h` |
| `*_types.h` | records | `*_types.h` |
| `texture/` | textures | `app/` |
| `pack/` | packs | `app/`, `texture/` |
| `ui/` | windows | `app/`, `texture/`, `pack/` |

- Qt is used only in `ui/`.
TABLE
printf '#include "app/project_state.h"\n#include "pack/pack_loading.h"\n' > "$tree/src/texture/bad.cpp"
printf '#include "texture/texture_types.h"\n#include "render/effects.h"\n#include <vector>\n' > "$tree/src/app/ok.cpp"
printf '#include <QWidget>\n#include "texture/stages.h"\n' > "$tree/src/app/qt.cpp"
printf '#include "app/frontend.h"\n' > "$tree/src/texture/texture_types.h"
printf '#include <QWidget>\n#include "pack/pack_loading.h"\n' > "$tree/src/ui/window.cpp"
printf '#include "app/x.h"\n' > "$tree/src/odd/a.cpp"

out="$("$checker" "$tree" 2>&1)"
code=$?
[ "$code" -eq 1 ] || fail "a forbidden include exits with $code, not 1"
expect() { grep -qF -- "$1" <<<"$out" || fail "no line \"$1\" in: $out"; }
refuse() { ! grep -qF -- "$1" <<<"$out" || fail "\"$1\" was refused: $out"; }
expect 'src/texture/bad.cpp:2: may not include "pack/pack_loading.h"'
expect 'src/app/qt.cpp:1: Qt header <QWidget> outside the Qt folders'
expect 'src/app/qt.cpp:2: may not include "texture/stages.h"'
expect 'src/texture/texture_types.h:1: may not include "app/frontend.h" (row *_types.h'
expect 'src/odd/a.cpp: its folder odd/ is not in the table'
refuse 'bad.cpp:1'
refuse 'src/app/ok.cpp'
refuse 'src/ui/window.cpp'

# The same tree named relative to the working folder is checked the same way.
relative="$(cd "$tree/.." && "$checker" "$(basename "$tree")" 2>&1)"
code=$?
[ "$code" -eq 1 ] || fail "a relative root exits with $code, not 1: $relative"
grep -qF 'src/texture/bad.cpp:2: may not include' <<<"$relative" || fail "relative root: $relative"

[ "$failures" -eq 0 ] && echo "check-includes: all cases pass"
exit "$((failures > 0))"
