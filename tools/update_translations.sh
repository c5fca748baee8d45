#!/bin/sh
# Brings po/en.po up to date with the texts marked in src/: new texts come in untranslated (fill
# in their msgstr), texts no longer in the sources go. tests/check_translations.sh lists what is
# still missing.
set -e
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$work/sources"
xgettext --from-code=UTF-8 -C --keyword --keyword=_ --keyword=N_ --keyword=Translate --keyword=P_:1,2 --keyword=TranslatePlural:1,2 \
  --add-comments=TRANSLATORS: --no-wrap --force-po --files-from="$work/sources" \
  -o "$work/mirutana.pot"
msgmerge --quiet --no-wrap --no-fuzzy-matching --update --backup=none po/en.po "$work/mirutana.pot"
msgattrib --no-obsolete --no-wrap -o po/en.po po/en.po
