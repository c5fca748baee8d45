#!/bin/sh
# The modules under src/ stack downward: each includes only itself and the modules below it, so
# app/ (the top: command line, start-up, content check) is included by nothing else. SDL,
# fontconfig and iconv are reached only through platform/.
cd "$(dirname "$0")/.." || exit 2
status=0

# module: the modules it may include besides itself
allowed() {
  case $1 in
    i18n) echo "" ;;
    platform) echo "i18n" ;;
    data) echo "i18n platform" ;;
    state) echo "i18n platform data" ;;
    economy) echo "i18n platform data state" ;;
    save) echo "i18n platform data state economy" ;;
    view) echo "i18n platform data state economy save" ;;
    scenes) echo "i18n platform data state economy save view" ;;
    app) echo "i18n platform data state economy save view scenes" ;;
    *) echo "?" ;;
  esac
}

for dir in src/*/; do
  module=$(basename "$dir")
  permitted="$module $(allowed "$module")"
  if [ "$(allowed "$module")" = "?" ]; then
    echo "src/$module: a module the layering does not know; add it to tests/check_layers.sh"
    status=1
    continue
  fi
  for file in $(find "$dir" -name '*.h' -o -name '*.cpp'); do
    for used in $(sed -n 's|^#include "\([a-z0-9_]*\)/.*|\1|p' "$file" | sort -u); do
      case " $permitted " in
        *" $used "*) ;;
        *) echo "$file includes $used/, which stands above $module/"; status=1 ;;
      esac
    done
  done
done

if grep -rln -E '#include *[<"](SDL|fontconfig|iconv)' src --include=*.cpp --include=*.h |
    grep -v '^src/platform/'; then
  echo "the files above include SDL, fontconfig or iconv outside src/platform/"
  status=1
fi
exit $status
