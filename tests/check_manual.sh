#!/bin/sh
# The manual page tells of every option and every key that mirutana --help lists, and man reads
# it without a warning, in any locale.
#   check_manual.sh GAME MANUAL_PAGE
set -u
game=$1 page=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM  # a stopped run cleans up too
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

env -u LC_ALL LANGUAGE=en "$game" --help >"$work/en.txt" || fail "$game --help"
env -u LC_ALL LANGUAGE=ja "$game" --help >"$work/ja.txt" || fail "$game --help"
# The page's source with roff's escaped minus signs as typed.
sed 's/\\-/-/g' "$page" >"$work/page.txt"

grep -o -- '--[a-z][a-z-]*' "$work/en.txt" | sort -u >"$work/options"
[ -s "$work/options" ] || fail "no option found in --help"
while read -r option; do
  grep -q -- "$option\\( \\|\$\\)" "$work/page.txt" || fail "the manual page lacks $option"
done <"$work/options"

# The keys: the block after the second empty line of --help, their names in the first column.
# A key is named as printed on it, the same in both languages; a name --help translates
# ("arrows") is words, which the page words its own way.
keys() { awk -F '  +' '/^$/ { blank++; next } blank == 2 && NF >= 3 { print $2 }' "$1"; }
keys "$work/en.txt" >"$work/en_keys"
keys "$work/ja.txt" >"$work/ja_keys"
[ -s "$work/en_keys" ] || fail "no key found in --help"
grep -x -F -f "$work/ja_keys" "$work/en_keys" | sed 's/, /\n/g' | while read -r key; do
  grep -q -F -- "$key" "$work/page.txt" || echo "$key"
done >"$work/missing_keys"
[ -s "$work/missing_keys" ] && fail "the manual page lacks the keys: $(tr '\n' ' ' <"$work/missing_keys")"

# In a UTF-8 locale as lintian reads it, and in the C locale of a bare console or chroot.
if command -v man >/dev/null; then
  for device in utf8 ascii; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -T$device -Z "$page" >/dev/null \
      2>"$work/man.log"
    [ -s "$work/man.log" ] && { cat "$work/man.log"; fail "man warns about the page (-T$device)"; }
  done
fi
exit $status
