#!/usr/bin/env bash
# Builds the game and runs its main job against the embedded local backend.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh normal mx_game mx_content mx_backend_server
# The shipped data (bundles, settings, dictionary) is built next to the game.
export MX_DATA_PATH=${MX_DATA_PATH:-$PWD/build/normal/data}
exec build/normal/app/mx_game "$@"
