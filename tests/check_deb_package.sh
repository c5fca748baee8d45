#!/bin/sh
# The README's package command builds a .deb whose fields and files are what Debian and a player
# expect, that lintian finds no error in, and whose game runs from where the package puts it.
#   check_deb_package.sh SOURCE_DIR VERSION
# Exit 77 (skipped) where there is no dpkg-deb, so not on Debian.
set -u
source=$1 version=$2

command -v dpkg-deb >/dev/null || { echo "no dpkg-deb: not a Debian system"; exit 77; }
for tool in dpkg-buildflags dpkg-shlibdeps file lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: install dpkg-dev, file and lintian (tools/setup.sh test does)"
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM  # a stopped run cleans up too
# Whatever the tools below leave in the temporary folder goes with $work.
mkdir "$work/tmp"
export TMPDIR="$work/tmp"
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

if ! BUILD_DIR=$work/build PACKAGE_DIR=$work/out "$source/tools/setup.sh" package \
    >"$work/package.log" 2>&1; then
  cat "$work/package.log"
  echo "FAIL: tools/setup.sh package"
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$work/out/mirutana_${version}_$arch.deb
[ -f "$deb" ] || { ls "$work/out"; echo "FAIL: no $(basename "$deb")"; exit 1; }

# lintian again, to show every tag: errors fail; warnings are listed in the README.
lintian "$deb" >"$work/lintian.log" 2>&1
cat "$work/lintian.log"
if grep -q '^E: ' "$work/lintian.log"; then fail "lintian reports errors"; fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = mirutana ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libpng16-16 libxml2 fonts-ipafont-gothic; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$needed\( \|$\)" ||
    fail "Depends lacks $needed: $depends"
done

# Every file under /usr, where the player's desktop and man look for it; nothing else.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's,^\./,/,; s,/$,,' >"$work/files"
for file in /usr/games/mirutana /usr/share/games/mirutana/config.txt \
    /usr/share/games/mirutana/resource.xml /usr/share/games/mirutana/building.xml \
    /usr/share/games/mirutana/img/Chip.png \
    /usr/share/locale/en/LC_MESSAGES/mirutana.mo \
    /usr/share/locale/en/LC_MESSAGES/mirutana-content.mo \
    /usr/share/applications/io.github.mirutana.Mirutana.desktop \
    /usr/share/metainfo/io.github.mirutana.Mirutana.metainfo.xml \
    /usr/share/mime/packages/io.github.mirutana.Mirutana.xml \
    /usr/share/icons/hicolor/256x256/apps/io.github.mirutana.Mirutana.png \
    /usr/share/icons/hicolor/scalable/apps/io.github.mirutana.Mirutana.svg \
    /usr/share/man/man6/mirutana.6.gz /usr/share/doc/mirutana/copyright \
    /usr/share/doc/mirutana/changelog.gz; do
  grep -qx "$file" "$work/files" || fail "not in the package: $file"
done
grep -v -e '^/$' -e '^/usr$' -e '^/usr/' "$work/files" | sed 's/^/outside \/usr: /'
grep -q -v -e '^/$' -e '^/usr$' -e '^/usr/' "$work/files" && fail "files outside /usr"
grep '^/usr/local' "$work/files" && fail "files under /usr/local"

# No maintainer script: removing the package cannot reach a player's saves or settings.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's,^\./,,' | grep -v -x -e '' -e control -e md5sums \
  >"$work/scripts" && { cat "$work/scripts"; fail "control files besides control and md5sums"; }

# The changelog's newest entry is this version (its file name is the one lintian wants of a
# native package, whose version has no Debian revision).
dpkg-deb -x "$deb" "$work/root"
top=$(gzip -dc "$work/root/usr/share/doc/mirutana/changelog.gz" | head -n 1)
echo "$top" | grep -q "^mirutana ($version) " || fail "the changelog starts with '$top'"

# The packaged game finds the content and translations where the package puts them, relative
# to /usr/games, from an empty folder.
game=$work/root/usr/games/mirutana
mkdir "$work/empty" "$work/home"
cd "$work/empty" || exit 1
[ "$("$game" --version)" = "mirutana $version" ] || fail "--version says '$("$game" --version)'"
env -u LC_ALL LANGUAGE=en "$game" --check >"$work/check.txt" 2>&1 ||
  { cat "$work/check.txt"; fail "the packaged game's --check"; }
grep -qx "Content folder: $work/root/usr/share/games/mirutana" "$work/check.txt" ||
  { head -n 3 "$work/check.txt"; fail "the packaged game does not read the packaged content"; }
if ! HOME=$work/home XDG_DATA_HOME= "$game" --headless --frames 5 >"$work/run.log" 2>&1; then
  cat "$work/run.log"
  fail "the packaged game's headless run"
fi
exit $status
