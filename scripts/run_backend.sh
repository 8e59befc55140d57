#!/usr/bin/env bash
# Builds and runs the local backend on 127.0.0.1 until Ctrl-C.
# Usage: scripts/run_backend.sh [DATA_FOLDER] [CONTENT_FOLDER] [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
data=${1:-build/backend/data}
content=${2:-build/backend/content}
port=${3:-3011}
mkdir -p "$data" "$content"
scripts/setup.sh
scripts/build.sh normal mx_backend_server
exec build/normal/tools/backend/mx_backend_server "$data" "$content" "$port"
