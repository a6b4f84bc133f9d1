#!/usr/bin/env bash
# Fails when a library includes a header of a library above it or beside it: the program is
# layered model <- platform <- advice <- file, print <- document <- ui/main, dist, with ui/pie,
# ui/advice and ui/notes on advice beside file and print, used by ui/main alone. What is saved
# and printed comes from below every window, so file, print and document use no ui library;
# print's own options dialog is a widget of print.
# Usage: include_layering.sh SOURCE_ROOT
set -euo pipefail
cd "$1"

declare -A allowed=(
  [model]="model"
  [platform]="model platform"
  [advice]="model platform advice"
  [file]="model platform advice file"
  [print]="model platform advice print"
  [document]="model platform advice file print document"
  [ui/pie]="model platform advice ui/pie"
  [ui/advice]="model platform advice ui/advice"
  [ui/notes]="model platform advice ui/notes"
  [ui/main]="model platform advice ui/pie ui/advice ui/notes file print document ui/main"
  [dist]="model platform advice ui/pie ui/advice ui/notes file print document ui/main dist"
)

# The library a project header belongs to: its first folder, or its first two under ui/.
library_of() {
  case "$1" in
    ui/*) echo "$1" | cut -d/ -f1-2 ;;
    *) echo "$1" | cut -d/ -f1 ;;
  esac
}

violations=0
checked=0
for library in "${!allowed[@]}"; do
  while IFS= read -r file; do
    checked=$((checked + 1))
    while IFS= read -r header; do
      [ -e "$header" ] || continue  # a system or generated header, not one of ours
      used=$(library_of "$header")
      if [[ " ${allowed[$library]} " != *" $used "* ]]; then
        echo "$file includes $header: $library may not use $used"
        violations=$((violations + 1))
      fi
    done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1/p' "$file")
  done < <(find "$library" -name "*.cpp" -o -name "*.h")
done

echo "include layering: $checked files checked, $violations violations"
((violations == 0))
