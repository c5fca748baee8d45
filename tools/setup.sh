#!/usr/bin/env bash
# Sets up a Debian 12 machine for the game and builds it.
#   tools/setup.sh play   install what is missing, build, start the game on the shipped content
#   tools/setup.sh test   install what is missing, build everything, run every test, then run
#                         them again in a sanitizer build (${BUILD_DIR:-build}-sanitize)
#   tools/setup.sh build  install what is missing and build
#   tools/setup.sh package  install what is missing, build the Debian package
#                         mirutana_<version>_<arch>.deb in ${PACKAGE_DIR:-build-package} (a Release
#                         build for /usr in ${BUILD_DIR:-build-package}) and run lintian on it
# Packages are installed with apt-get (as root, or through sudo) only when one is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-build}
shift || true

# gettext: the build compiles the translations with msgfmt, and the tests check them.
packages=(build-essential cmake ninja-build pkg-config gettext
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libxml2-dev libfontconfig-dev
  fonts-ipafont-gothic)
# The Debian package: dpkg-shlibdeps and dpkg-buildflags (dpkg-dev), file (cpack finds the
# binaries with it) and lintian; the package test needs them too.
if [ "$mode" != play ]; then
  packages+=(dpkg-dev file lintian)
fi
if [ "$mode" != play ] && [ "$mode" != package ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev xvfb xauth)
  # The install test validates the desktop entry, the metainfo and the MIME package.
  packages+=(desktop-file-utils appstream shared-mime-info libglib2.0-bin)
  # The record-and-replay test plays in a real window under Xvfb, with a window manager.
  packages+=(xdotool openbox x11-utils)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ "$mode" = package ]; then
  build_dir=${BUILD_DIR:-build-package}
  package_dir=${PACKAGE_DIR:-$build_dir}
  # Built as Debian builds its packages: its hardening flags (all of them: the game parses files
  # from anywhere), for /usr, the game in /usr/games and its data in /usr/share/games as
  # Debian's games have them.
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games -DMIRUTANA_DATA_DESTINATION=share/games/mirutana \
    -DMIRUTANA_TESTS=OFF -DMIRUTANA_BENCH=OFF -DMIRUTANA_TOOLS=OFF >/dev/null
  cmake --build "$build_dir"
  rm -f "$package_dir"/mirutana_*.deb
  cpack --config "$build_dir/CPackConfig.cmake" -B "$package_dir"
  rm -rf "$package_dir/_CPack_Packages"
  # Fails on an error; the warnings left are explained in the README.
  lintian "$package_dir"/mirutana_*.deb
  exit
fi

build_dir=${BUILD_DIR:-build}
# Playing needs only the game; the tests, benchmarks and art generator need the extra packages.
extras=ON
[ "$mode" = play ] && extras=OFF
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMIRUTANA_TESTS=$extras -DMIRUTANA_BENCH=$extras -DMIRUTANA_TOOLS=$extras >/dev/null
cmake --build "$build_dir"

case "$mode" in
  play) exec "$build_dir/mirutana" --data content "$@" ;;
  test)
    ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)" "$@"
    # The suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer: any finding
    # fails its test. Left out there: the Xvfb record-and-replay test, whose real window makes
    # SDL open a D-Bus connection that libdbus never frees (LeakSanitizer reports it at exit);
    # and the Debian package, a Release build of its own that the sanitizers do not reach.
    sanitize_dir=${build_dir}-sanitize
    cmake -S . -B "$sanitize_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DMIRUTANA_SANITIZE=ON -DMIRUTANA_TESTS=ON -DMIRUTANA_BENCH=OFF -DMIRUTANA_TOOLS=OFF >/dev/null
    cmake --build "$sanitize_dir"
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
      ctest --test-dir "$sanitize_dir" --output-on-failure -j"$(nproc)" \
        -E '^(record_replay|deb_package)$' "$@"
    ;;
  build) ;;
  *) echo "usage: tools/setup.sh play|test|build|package" >&2; exit 2 ;;
esac
