#!/usr/bin/env bash
# The layering rules, checked on the includes: SDL only in the desktop backend and the game's main,
# the engine never in storage or services, no backend in the core.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
fail() { echo "include rule: $1"; echo "$2"; status=1; }

hits=$(grep -rn '#include *[<"]SDL' src --include='*.h' --include='*.cpp' | grep -v '^src/platform/desktop/')
[ -z "$hits" ] || fail "SDL is included outside src/platform/desktop/ and app/" "$hits"

hits=$(grep -rn '#include "platform/core/Engine.h"' src/platform/storage src/platform/services)
[ -z "$hits" ] || fail "storage and services never include the engine" "$hits"

hits=$(grep -rnE '#include "platform/(desktop|headless|testing)/' src/platform/core src/platform/sequencing \
  src/platform/world src/platform/ui src/platform/audio src/platform/services src/platform/storage \
  src/tiles src/play src/menus src/services src/scenes)
[ -z "$hits" ] || fail "the engine and the game include no backend or test stand-in" "$hits"

exit $status
