#!/usr/bin/env bash
# Installs every package Ringway needs to build, run and test on a Debian or Ubuntu machine.
# Safe to run again: apt skips what is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang clang-tidy clang-format libclang-rt-14-dev
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libbullet-dev libpugixml-dev libcurl4-openssl-dev
  libstb-dev libglm-dev libcpp-httplib-dev libimgui-dev libspng-dev libtinygltf-dev
  fonts-dejavu-core xvfb python3 time ccache
  # the asset scripts in tools/ (run with Debian's /usr/bin/python3) and the packages they take art from
  python3-cairo python3-pil librsvg2-bin fonts-fork-awesome fonts-material-design-icons-iconfont
  fonts-roboto fonts-lato fonts-open-sans
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is already installed"
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
