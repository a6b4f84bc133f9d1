#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it into a scratch root and checks that
# each file is where the desktop looks for it and that the package names what it needs to run.
#   package_test.sh <cpack> <build directory> <expected version>
set -euo pipefail

cpack=$1
build=$2
version=$3

if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
  echo "SKIP: dpkg-deb and dpkg-shlibdeps (dpkg-dev) are needed to build a Debian package"
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
# Checks left out for a tool missing here: the test then reports itself skipped, not passed.
skipped=()
not_run() {
  echo "note: $1 not found (package $2); not run"
  skipped+=("$1")
}
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Whether the text holds a Thai letter.
holds_thai() {
  LC_ALL=C.UTF-8 grep -qP '[\x{0E00}-\x{0E7F}]' <<<"$1"
}

if ! (cd "$build" && "$cpack" -G DEB -B "$scratch/out") >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi
shopt -s nullglob
debs=("$scratch"/out/orvalin_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "FAIL: expected one orvalin_*.deb, found ${#debs[@]}" >&2
  exit 1
fi
deb=${debs[0]}
root=$scratch/root
dpkg -x "$deb" "$root"

app_id=org.orvalin.orvalin
desktop=usr/share/applications/$app_id.desktop
metainfo=usr/share/metainfo/$app_id.metainfo.xml
mime=usr/share/mime/packages/$app_id.xml
icon_sizes=(16 32 48 64 128 256)

# Exactly these files and nothing else (no libraries, headers or build tools).
expected=(usr/bin/orvalin "$desktop" "$metainfo" "$mime" usr/share/man/man1/orvalin.1.gz
  usr/share/doc/orvalin/copyright usr/share/doc/orvalin/changelog.gz
  usr/share/lintian/overrides/orvalin)
for side in "${icon_sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${side}x${side}/apps/orvalin.png")
done
if ! diff <(printf '%s\n' "${expected[@]}" | sort) \
  <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >"$scratch/files.diff"; then
  fail "the package's files differ from the expected list (< expected, > packaged):"
  cat "$scratch/files.diff" >&2
fi

# The program: a stripped executable that finds its libraries and carries no build-tree path.
program=$root/usr/bin/orvalin
if [ -x "$program" ]; then
  description=$(file -b "$program")
  [[ $description == ELF*executable* ]] || fail "usr/bin/orvalin is not an executable: $description"
  [[ $description == *", stripped"* ]] || fail "usr/bin/orvalin is not stripped"
  missing=$(ldd "$program" | grep 'not found' || true)
  [ -z "$missing" ] || fail "usr/bin/orvalin lacks libraries: $missing"
  if readelf -d "$program" | grep -Eq 'R(UN)?PATH'; then
    fail "usr/bin/orvalin keeps a library search path: $(readelf -d "$program" | grep -E 'R(UN)?PATH')"
  fi
else
  fail "usr/bin/orvalin is missing or not executable"
fi

# The menu entry starts the installed program and shows the installed icon.
if [ -f "$root/$desktop" ]; then
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/$desktop" || fail "desktop-file-validate rejects $desktop"
  else
    not_run desktop-file-validate desktop-file-utils
  fi
  for line in "Type=Application" "Name=Orvalin" "Exec=orvalin %f" "Icon=orvalin" \
    "StartupWMClass=Orvalin" "Categories=Education;MedicalSoftware;" \
    "MimeType=application/x-orvalin-assessment;"; do
    grep -Fxq -- "$line" "$root/$desktop" || fail "$desktop lacks the line $line"
  done
  # English for every desktop, Thai beside it for a Thai one.
  for key in GenericName Comment Keywords; do
    english=$(sed -n "s/^$key=//p" "$root/$desktop")
    thai=$(sed -n "s/^$key\[th\]=//p" "$root/$desktop")
    [ -n "$english" ] && ! holds_thai "$english" || fail "$desktop: $key= is not English: '$english'"
    holds_thai "$thai" || fail "$desktop: $key[th]= is not Thai: '$thai'"
  done
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/$desktop")
  [ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not in usr/bin"
  icon_name=$(sed -n 's/^Icon=//p' "$root/$desktop")
else
  fail "$desktop is missing"
  icon_name=orvalin
fi

# The icons: the program's picture as PNGs of their folder's size, on a transparent ground.
for side in "${icon_sizes[@]}"; do
  png=$root/usr/share/icons/hicolor/${side}x${side}/apps/$icon_name.png
  if [ ! -f "$png" ]; then
    fail "no ${side}x${side} icon named $icon_name"
    continue
  fi
  description=$(file -b "$png")
  [[ $description == "PNG image data, $side x $side, 8-bit/color RGBA"* ]] ||
    fail "${side}x${side} icon: $description"
  if command -v convert >/dev/null; then
    corner=$(convert "$png" -format '%[fx:p{0,0}.a]' info:)
    [ "$corner" = 0 ] || fail "${side}x${side} icon: corner alpha $corner, not transparent"
    colours=$(convert "$png" -format '%k' info:)
    [ "$colours" -ge 6 ] || fail "${side}x${side} icon: only $colours colours, not the picture"
  fi
done

# The file type: a .orvalin file is the type the menu entry opens.
if [ -f "$root/$mime" ]; then
  if command -v update-mime-database >/dev/null; then
    cp -r "$root/usr/share/mime" "$scratch/mime"
    update-mime-database "$scratch/mime" || fail "update-mime-database rejects $mime"
    grep -Fxq "application/x-orvalin-assessment:*.orvalin" "$scratch/mime/globs" ||
      fail "the mime database does not map *.orvalin to application/x-orvalin-assessment"
  else
    not_run update-mime-database shared-mime-info
  fi
else
  fail "$mime is missing"
fi

# The software-centre entry names the same application and its menu entry.
if [ -f "$root/$metainfo" ]; then
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$root/$metainfo" ||
      fail "appstreamcli rejects $metainfo"
  else
    not_run appstreamcli appstream
  fi
  grep -Fq "<id>$app_id</id>" "$root/$metainfo" || fail "$metainfo does not carry the id $app_id"
  grep -Fq "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$root/$metainfo" ||
    fail "$metainfo does not launch $app_id.desktop"
  newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$root/$metainfo" | head -n 1)
  [ "$newest" = "$version" ] || fail "$metainfo's newest release is '$newest', not $version"
  # Software centres show the Thai paragraphs to Thai users; every paragraph has one.
  paragraphs=$(grep -c '^ *<p>' "$root/$metainfo" || true)
  thai=$(grep -c '^ *<p xml:lang="th">' "$root/$metainfo" || true)
  [ "$paragraphs" -gt 0 ] && [ "$thai" -eq "$paragraphs" ] ||
    fail "$metainfo describes the program in $paragraphs paragraphs, $thai of them in Thai"
  # Each text is English, and its Thai beside it is Thai.
  mixed=$(python3 - "$root/$metainfo" <<'PYTHON'
import re, sys, xml.etree.ElementTree as tree
thai = re.compile("[\u0e00-\u0e7f]")
lang = "{http://www.w3.org/XML/1998/namespace}lang"
for element in tree.parse(sys.argv[1]).iter():
    text = "".join(element.itertext())
    if element.tag in ("summary", "p") and bool(thai.search(text)) != (element.get(lang) == "th"):
        print(element.tag, element.get(lang, "untranslated"), " ".join(text.split()))
PYTHON
  )
  [ -z "$mixed" ] || fail "$metainfo has texts in the wrong language: $mixed"
else
  fail "$metainfo is missing"
fi

# The manual page reads without warnings; the changelog names this version.
if [ -f "$root/usr/share/man/man1/orvalin.1.gz" ]; then
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l \
    "$root/usr/share/man/man1/orvalin.1.gz" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "the manual page gives warnings: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$root/usr/share/man/man1/orvalin.1.gz" 2>/dev/null |
    grep -Fq -- "orvalin [--language th|en] [file]" || fail "the manual page does not show --language th|en"
fi
if [ -f "$root/usr/share/doc/orvalin/changelog.gz" ]; then
  first=$(zcat "$root/usr/share/doc/orvalin/changelog.gz" | head -n 1)
  [[ $first == "orvalin ($version) "* ]] || fail "the changelog starts '$first', not version $version"
fi

# Debian's own checks of a package: no error, warning or note.
if command -v lintian >/dev/null; then
  lintian --pedantic --display-info "$deb" >"$scratch/lintian.log" 2>&1 ||
    fail "lintian failed: $(cat "$scratch/lintian.log")"
  if grep -E '^[EWIPX]: ' "$scratch/lintian.log" >&2; then fail "lintian reports the tags above"; fi
else
  not_run lintian lintian
fi

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orvalin ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "Architecture is $(field Architecture)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[ -n "$(field Section)" ] || fail "no Section"
[ "$(field Description | wc -l)" -ge 2 ] || fail "Description has no long text"
mapfile -t depends < <(field Depends | tr ',' '\n' | sed 's/([^)]*)//; s/[[:space:]]//g')
for package in libqt6widgets6 libqt6gui6 libqt6core6 fonts-thai-tlwg libthai0; do
  printf '%s\n' "${depends[@]}" | grep -Fxq "$package" || fail "Depends lacks $package: $(field Depends)"
done
# Jobs go to the spooler through libcups where the build found it, else through Qt's print engine.
printf '%s\n' "${depends[@]}" | grep -Exq 'libcups2|libqt6printsupport6' ||
  fail "Depends lacks a printing library: $(field Depends)"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
if [ ${#skipped[@]} -ne 0 ]; then
  echo "SKIP: the other checks passed; not run without ${skipped[*]}"
  exit 77
fi
echo "package $(basename "$deb") checked"
