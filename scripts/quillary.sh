#!/usr/bin/env bash
# Quillary set-up, build, run and test in one place.
#   scripts/quillary.sh run    install what is missing, build, start the application
#   scripts/quillary.sh test   install what is missing, build, run every test
#   scripts/quillary.sh deps   only install what is missing
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

# Debian 12 packages the build, the tests and the tools need.
packages=(
  build-essential cmake ninja-build ccache pkg-config git clang lld
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-l10n-tools
  libgl-dev libvulkan-dev libxkbcommon-dev
  zlib1g-dev nlohmann-json3-dev libqrencode-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libleveldb-dev libsqlite3-dev libclang-rt-14-dev
  xvfb xauth fonts-noto-core fonts-noto-cjk unzip
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  # Node.js may come from elsewhere with its own npm; only a machine without npm gets Debian's.
  if ! command -v npm >/dev/null; then
    missing+=(nodejs npm)
  fi
  if ((${#missing[@]} == 0)); then
    return
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [[ $(id -u) -ne 0 ]]; then
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

build() {
  local preset="$1"
  shift
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build --preset "$preset" -j "$(jobs)"
}

run_app() {
  build release
  local app="build/release/src/app/quillary"
  if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$app"
  elif command -v xvfb-run >/dev/null; then
    echo "No display found: starting Quillary under xvfb-run (a virtual X server; nothing will be visible)."
    exec xvfb-run -a -s "-screen 0 1920x1200x24" "$app"
  else
    echo "No display found and xvfb-run is not installed: Quillary needs a graphical session to start." >&2
    exit 1
  fi
}

run_tests() {
  export QT_QPA_PLATFORM=offscreen
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
  chmod 0700 "$XDG_RUNTIME_DIR"

  # The test preset is the dev build without debug information: the same code, compiled and
  # linked in about a fifth less time.
  echo "== Build and test (all layers)"
  build test
  ctest --preset test

  echo "== Box store tests with AddressSanitizer and UBSan"
  build sanitize
  ctest --preset sanitize

  if [[ -f fuzz/CMakeLists.txt ]]; then
    echo "== Fuzzing the box file parser and value decoder (bounded)"
    build fuzz
    for f in build/fuzz/fuzz/*_fuzzer; do
      [[ -x "$f" ]] || continue
      corpus="$(mktemp -d)"
      seeds="fuzz/corpus/$(basename "$f")"
      [[ -d "$seeds" ]] && cp -r "$seeds"/. "$corpus"/
      "$f" -max_total_time="${QUILLARY_FUZZ_SECONDS:-30}" -rss_limit_mb=2048 "$corpus" 2>&1 | tail -n 3
    done
  fi
}

case "${1:-}" in
  deps) install_missing ;;
  run) install_missing; run_app ;;
  test) install_missing; run_tests ;;
  *) echo "usage: $0 run|test|deps" >&2; exit 2 ;;
esac
