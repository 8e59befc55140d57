#!/usr/bin/env bash
# Builds the game and runs its main job against the embedded local backend.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh normal mx_game mx_content mx_backend_server
# The game finds the shipped data (bundles, settings, dictionary) the build puts beside it.
exec build/normal/app/mx_game "$@"
