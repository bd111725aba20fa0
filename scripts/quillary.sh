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
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-l10n-tools
  libgl-dev libvulkan-dev libxkbcommon-dev
  zlib1g-dev nlohmann-json3-dev libqrencode-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libleveldb-dev libsqlite3-dev libclang-rt-14-dev
  xvfb xauth fonts-noto-core fonts-noto-cjk unzip pngquant poppler-utils
  dbus at-spi2-core python3-pyatspi
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64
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

  run_windows_tests
}

# The Wine loader: Debian's wine64 package installs it outside PATH.
wine_loader() {
  command -v wine64 2>/dev/null && return
  [[ -x /usr/lib/wine/wine64 ]] && echo /usr/lib/wine/wine64
}

# A Windows program's view of a host path (Wine maps the host's root to drive Z:).
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# The same settings box written and compacted by the Linux and by the Windows build of the box
# tool, each reading what the other wrote: the files must be byte for byte the same.
box_round_trip() {
  local wine="$1" linux_tool="${2:-build/test/tools/vessa/vessa}"
  local windows_tool="build/windows-cross/tools/vessa/vessa.exe"
  local from_linux from_windows
  from_linux="$(mktemp -d)"
  from_windows="$(mktemp -d)"
  local puts=(
    "blendLevelLight --int 12" "usedScheme --int 3" "schemeName --string Zoë's_scheme"
    "useSubThemes --bool true" "appBarOpacityLight --double 0.95" "surfaceTint --null"
    "blendLevelLight --int 18" "usedScheme --int 5" "useSubThemes --bool false" "7 --int -1"
  )
  local box=corvello_dashboard.vessa status=0 put
  # An empty file is an empty box; the tool writes only into a box that exists.
  : >"$from_linux/$box"
  : >"$from_windows/$box"
  for put in "${puts[@]}"; do
    # shellcheck disable=SC2086
    "$linux_tool" put "$from_linux" corvello_dashboard $put >/dev/null || status=1
    # shellcheck disable=SC2086
    timeout 120 "$wine" "$windows_tool" put "$(windows_path "$from_windows")" corvello_dashboard \
      $put </dev/null >/dev/null || status=1
  done
  cmp -s "$from_linux/$box" "$from_windows/$box" || { echo "Box files written on Linux and on Windows differ."; status=1; }
  # Each side reads and compacts the other's file.
  diff <("$linux_tool" dump "$from_windows" corvello_dashboard) \
       <(timeout 120 "$wine" "$windows_tool" dump "$(windows_path "$from_linux")" corvello_dashboard \
           </dev/null | tr -d '\r') \
    || { echo "The Linux and the Windows box tool read the other's box differently."; status=1; }
  timeout 120 "$wine" "$windows_tool" compact "$(windows_path "$from_linux")" corvello_dashboard \
    </dev/null >/dev/null || status=1
  "$linux_tool" compact "$from_windows" corvello_dashboard >/dev/null || status=1
  cmp -s "$from_linux/$box" "$from_windows/$box" || { echo "Box files compacted on Windows and on Linux differ."; status=1; }
  "$linux_tool" verify "$from_linux" corvello_dashboard >/dev/null || { echo "The box compacted on Windows does not verify on Linux."; status=1; }
  rm -rf "$from_linux" "$from_windows"
  if ((status == 0)); then
    echo "Box written on Linux read and compacted on Windows and the other way round: byte-identical."
  fi
  return "$status"
}

# The layers without Qt built for Windows with MinGW-w64 and their tests run under Wine, in a
# Wine prefix of its own that is thrown away afterwards; no display is needed. Where Wine cannot
# run here, one line says so and the step is skipped. QUILLARY_WINDOWS_TESTS=0 skips it too.
run_windows_tests() {
  echo "== Windows build of the box store, colour engine and adapters; tests under Wine"
  if [[ "${QUILLARY_WINDOWS_TESTS:-1}" == 0 ]]; then
    echo "Windows tests skipped: QUILLARY_WINDOWS_TESTS=0."
    return 0
  fi
  local wine
  wine="$(wine_loader || true)"
  if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    echo "Windows tests skipped: the MinGW-w64 compiler (g++-mingw-w64-x86-64-posix) is not installed."
    return 0
  fi
  if [[ -z "$wine" ]]; then
    echo "Windows tests skipped: wine64 is not installed."
    return 0
  fi
  local prefix status=0
  prefix="$(mktemp -d)"
  # Wine converts names and arguments with the locale's character set: UTF-8, whatever the
  # machine's own locale is (a bare CI machine has none, and "Zoë" would not survive ASCII).
  export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
  if ! timeout 180 "$wine" cmd /c exit >/dev/null 2>&1; then
    echo "Windows tests skipped: Wine cannot run here ('wine64 cmd /c exit' failed)."
    timeout 10 "${wine%/*}/wineserver" -k >/dev/null 2>&1 || true
    rm -rf "$prefix"
    unset WINEPREFIX WINEDEBUG WINEDLLOVERRIDES LC_ALL
    return 0
  fi
  build windows-cross
  # One Wine process per test program. CTest (`ctest --preset windows-cross`, Wine as the
  # emulator) starts one per test case: about 15 times slower, and its test discovery through
  # Wine sometimes times out, so the test command does not use it.
  # The Wine server stays up between the programs (and goes 60 s after the last one).
  "${wine%/*}/wineserver" -p60 >/dev/null 2>&1 || true
  local program programs=0
  while IFS= read -r program; do
    echo "-- ${program#build/windows-cross/} under Wine"
    programs=$((programs + 1))
    timeout 600 "$wine" "$program" --gtest_brief=1 </dev/null || status=1
  done < <(find build/windows-cross/tests -name '*_tests.exe' | sort)
  if ((programs == 0)); then
    echo "No Windows test program was built."
    status=1
  fi
  box_round_trip "$wine" || status=1
  "${wine%/*}/wineserver" -k >/dev/null 2>&1 || true
  rm -rf "$prefix"
  unset WINEPREFIX WINEDEBUG WINEDLLOVERRIDES LC_ALL
  return "$status"
}

case "${1:-}" in
  deps) install_missing ;;
  run) install_missing; run_app ;;
  test) install_missing; run_tests ;;
  *) echo "usage: $0 run|test|deps" >&2; exit 2 ;;
esac
