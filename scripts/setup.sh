#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev nlohmann-json3-dev zlib1g-dev libcurl4-openssl-dev libssl-dev
  libsqlite3-dev libcpp-httplib-dev libpng-dev libbullet-dev libsdl2-dev libxxhash-dev
  libgl-dev libgl1-mesa-dri libfreetype-dev fonts-dejavu-core xvfb
  libcli11-dev libspdlog-dev liblz4-dev libdeflate-dev libgoogle-perftools-dev ccache mold clang-format clang libclang-rt-14-dev
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q "${missing[@]}"
