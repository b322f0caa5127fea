#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -x build/okey ]; then
  exec build/okey "$@"
else
  echo "the desktop window is not built yet; running the headless smoke run instead"
  exec build/okey_headless "$@"
fi
