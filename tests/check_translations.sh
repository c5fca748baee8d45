#!/bin/sh
# Every text marked for translation under src/ has a current English translation in po/en.po, and
# every translation compiles without a problem. Lists what is missing. (That every shipped good and
# building has an English name is checked with the catalogues loaded, in tests/content.)
cd "$(dirname "$0")/.." || exit 2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
status=0

# require_translations PO POT: the entries of POT that PO leaves untranslated or fuzzy (a text
# changed since it was translated), as msgmerge would bring them into PO.
require_translations() {
  if ! msgmerge --quiet --no-wrap --previous --force-po -o "$work/merged.po" "$1" "$2"; then
    echo "$1: msgmerge failed"
    status=1
    return
  fi
  for kind in untranslated only-fuzzy; do
    rm -f "$work/found.po"
    msgattrib --$kind --no-obsolete --no-wrap -o "$work/found.po" "$work/merged.po" || status=1
    if [ -s "$work/found.po" ]; then
      if [ $kind = untranslated ]; then
        echo "$1 does not translate:"
      else
        echo "$1 has outdated (fuzzy) translations of:"
      fi
      sed '1,/^$/d' "$work/found.po"   # everything but the header
      status=1
    fi
  done
}

# The game's texts: _("…"), N_("…") and direct Translate("…") calls.
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$work/sources"
if ! xgettext --from-code=UTF-8 -C --keyword --keyword=_ --keyword=N_ --keyword=Translate --keyword=P_:1,2 --keyword=TranslatePlural:1,2 \
    --add-comments=TRANSLATORS: --force-po --files-from="$work/sources" \
    -o "$work/mirutana.pot"; then
  echo "xgettext could not read the sources"
  exit 1
fi
require_translations po/en.po "$work/mirutana.pot"

# msgfmt's own checks (format strings, header, plural forms), and nothing left half done.
for po in po/*.po po/content/*.po; do
  [ -e "$po" ] || continue
  if ! msgfmt --check --statistics -o /dev/null "$po" 2> "$work/msgfmt.log" ||
      grep -v -E '^[0-9]+ translated messages?\.$' "$work/msgfmt.log" >/dev/null; then
    echo "$po:"
    cat "$work/msgfmt.log"
    status=1
  fi
done
exit $status
