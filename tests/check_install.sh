#!/bin/sh
# An install into a fresh prefix puts every file where a desktop looks for it, its desktop entry,
# metainfo and MIME package pass their validators and agree with each other, and the installed
# game runs from an empty folder and speaks English when asked, also after the tree is moved.
#   check_install.sh CMAKE BUILD_DIR APP_ID
set -u
cmake=$1 build=$2 id=$3

for tool in desktop-file-validate appstreamcli update-mime-database gio; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: install desktop-file-utils, appstream, shared-mime-info and libglib2.0-bin" \
      "(tools/setup.sh test does)"
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

prefix=$work/prefix
if ! env -u DESTDIR "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

share=$prefix/share
for file in bin/mirutana share/mirutana/config.txt share/mirutana/resource.xml \
    share/mirutana/building.xml share/mirutana/img/Chip.png \
    share/locale/en/LC_MESSAGES/mirutana.mo share/locale/en/LC_MESSAGES/mirutana-content.mo \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/mime/packages/$id.xml" "share/icons/hicolor/256x256/apps/$id.png" \
    "share/icons/hicolor/scalable/apps/$id.svg" share/man/man6/mirutana.6.gz \
    share/doc/mirutana/copyright share/doc/mirutana/changelog.gz; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ $status -eq 0 ] || exit 1

desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
mime=$share/mime/packages/$id.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate $id.desktop"
if ! appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1; then
  cat "$work/appstream.log"
  fail "appstreamcli validate $id.metainfo.xml"
fi
# update-mime-database exits 0 whatever it finds: anything it says is a problem (the prefix is
# put on the search path so that it does not say so).
if ! XDG_DATA_DIRS=$share update-mime-database "$share/mime" >"$work/mime.log" 2>&1 ||
    [ -s "$work/mime.log" ]; then
  cat "$work/mime.log"
  fail "update-mime-database: $id.xml"
fi

# The three files name the same game, icon and save type, and .sav files are of that type.
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
[ -n "$type" ] || fail "$id.xml declares no MIME type"
grep -qx "[0-9]*:$type:\*\.sav" "$share/mime/globs2" || fail "*.sav is not $type after the install"
grep -qx "MimeType=\(.*;\)\?$type;.*" "$desktop" || fail "the desktop entry does not open $type"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx "Exec=mirutana %f" "$desktop" || fail "the desktop entry does not run mirutana %f"
grep -q "<mediatype>$type</mediatype>" "$metainfo" || fail "the metainfo does not provide $type"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"

# The installed game runs from an empty folder on the content and translations installed beside
# it, and so does the same tree moved elsewhere: nothing leads it back to the build folder.
mkdir "$work/empty" "$work/data"
check_game() {
  tree=$1
  game=$tree/bin/mirutana
  cd "$work/empty" || exit 1
  if ! XDG_DATA_HOME=$work/data "$game" --headless --frames 5 >"$work/run.log" 2>&1; then
    cat "$work/run.log"
    fail "$game --headless --frames 5 from an empty folder"
  fi
  env -u LC_ALL LANGUAGE=en "$game" --help >"$work/help.txt" 2>&1
  head -n 1 "$work/help.txt" | grep -q '^usage: mirutana ' ||
    { cat "$work/help.txt"; fail "LANGUAGE=en $game --help is not English"; }
  env -u LC_ALL LANGUAGE=en "$game" --check >"$work/check.txt" 2>&1 ||
    { cat "$work/check.txt"; fail "$game --check"; }
  grep -qx "Content folder: $tree/share/mirutana" "$work/check.txt" ||
    { head -n 3 "$work/check.txt"; fail "$game does not read the content installed beside it"; }
}
check_game "$prefix"

# The save type is claimed by the content: a town the installed game saved is of it under any
# name, and another program's .sav is not (GLib reads the type as the desktop does).
printf '1 key 3\n2 mouse 460 100 0\n3 mouse 460 100 1\n4 mouse 460 100 0\n5 mouse 320 180 0\n6 mouse 320 180 1\n7 mouse 320 180 0\n' \
  >"$work/place.txt"
(cd "$work/empty" && XDG_DATA_HOME=$work/data "$prefix/bin/mirutana" --headless --autosave \
  --save-dir "$work/saves" --script "$work/place.txt" --frames 1501 >"$work/run.log" 2>&1) ||
  { cat "$work/run.log"; fail "the installed game could not save a town"; }
content_type() {
  XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$share:/usr/share gio info -a standard::content-type "$1" |
    sed -n 's/.*standard::content-type: //p'
}
cp "$work/saves/autosave.sav" "$work/town.dat"
[ "$(content_type "$work/town.dat")" = "$type" ] ||
  fail "a saved town named town.dat is $(content_type "$work/town.dat"), not $type"
[ "$(content_type "$work/saves/autosave.sav")" = "$type" ] || fail "a saved town is not $type"
printf 'SAVEGAME\001\002\003 not a town\n' >"$work/other.sav"
[ "$(content_type "$work/other.sav")" != "$type" ] || fail "another program's .sav is taken for $type"

mv "$prefix" "$work/moved"
check_game "$work/moved"
exit $status
