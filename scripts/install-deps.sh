#!/usr/bin/env bash
# Installs the Debian packages that one kind of work needs, only those that are
# missing. Runs apt-get directly as root, through sudo otherwise.
# usage: install-deps.sh [run|test|package|check]   (default: test)
#   run      build and start the program
#   test     run, plus what the tests and benchmarks need
#   package  run, plus what building the Debian package needs
#   check    test, plus what the sanitizer and fuzzing runs need
set -euo pipefail

# Building the program and running it.
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
  qt6-translations-l10n
  fonts-ipafont-gothic fontconfig
)
# The tests and benchmarks: GoogleTest, Google Benchmark, a real X server with
# the tools that drive it, the checkers for the installed desktop files, and
# the accessibility bus with its Python client, to see the window as a screen
# reader does, and clang-format, which checks the code's format.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool xclip xauth libx11-dev
  desktop-file-utils appstream
  at-spi2-core python3-pyatspi dbus
  clang-format
)
# CPack's Debian generator computes the dependencies with dpkg-shlibdeps,
# which needs file to recognise the binaries.
package_packages=(
  dpkg-dev file
)
# The sanitizer build and the fuzz targets: clang and its libFuzzer.
check_packages=(
  clang libfuzzer-14-dev
)

case ${1:-test} in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  check) packages=("${run_packages[@]}" "${test_packages[@]}" "${check_packages[@]}") ;;
  *) echo "usage: $0 [run|test|package|check]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
