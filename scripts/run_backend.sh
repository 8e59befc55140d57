#!/usr/bin/env bash
# Builds and runs the local backend on 127.0.0.1 until Ctrl-C, serving the content the build made.
# Usage: scripts/run_backend.sh [DATA_FOLDER] [CONTENT_FOLDER] [PORT] [options]; see --help.
# Without arguments: data in build/normal/backend_data, content from build/normal/data, a free port.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh normal mx_backend_server mx_content
exec build/normal/tools/backend/mx_backend_server "$@"
