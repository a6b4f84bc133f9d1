#!/usr/bin/env bash
# Packs the Windows program with a throw-away code-signing certificate made here with openssl and
# checks with osslsigncode that Orvalin.exe (in the folder and in the zip), the installer and the
# uninstaller that the installer writes (installed silently in a Wine prefix of the test's own)
# carry valid signatures by it; that the certificate's password appears in no output and no
# packed file; and that a wrong password signs nothing and leaves the file as it was.
# Usage: signing_test.sh PACKAGE_SCRIPT WINDOWS_QT WINDOWS_THAI ORVALIN_EXE STAND_IN_FAMILIES_EXE
#                        ORVALIN_NSI VERSION
set -euo pipefail
package=$1 qt=$2 thai=$3 exe=$4 lister=$5 nsi=$6 version=$7
sign=$(dirname "$package")/sign

work=$(mktemp -d)
wine=/usr/lib/wine/wine64
cleanup() {
  WINEPREFIX=$work/wine /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "signing test failed: $*" >&2
  exit 1
}

password=$(openssl rand -hex 16)
export PASSWORD=$password
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/certificate.pem" \
  -days 2 -subj "/CN=Orvalin signing test" -addext "extendedKeyUsage=codeSigning" 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" \
  -out "$work/certificate.p12" -passout env:PASSWORD
rm "$work/key.pem"
unset PASSWORD

signed_by_it() {
  osslsigncode verify -in "$1" -CAfile "$work/certificate.pem" >"$work/verify.log" 2>&1 ||
    fail "$2 has no valid signature by the test certificate: $(cat "$work/verify.log")"
  grep -F "Orvalin signing test" "$work/verify.log" >/dev/null ||
    fail "$2 is not signed by the test certificate: $(cat "$work/verify.log")"
}

ORVALIN_SIGN_PKCS12=$work/certificate.p12 ORVALIN_SIGN_PASSWORD=$password \
  "$package" "$qt" "$thai" "$exe" "$lister" "$nsi" "$version" "$work/packages" \
  >"$work/package.log" 2>&1 || fail "packing with a certificate failed: $(cat "$work/package.log")"
grep -F "are signed" "$work/package.log" >/dev/null ||
  fail "packing does not say that it signed: $(cat "$work/package.log")"
! grep -rF "$password" "$work/package.log" "$work/packages" >/dev/null ||
  fail "the certificate's password is in the packing's output or its files"

name=Orvalin-$version-windows-x64
signed_by_it "$work/packages/Orvalin/Orvalin.exe" "the folder's Orvalin.exe"
unzip -p "$work/packages/$name.zip" Orvalin/Orvalin.exe >"$work/zipped.exe"
signed_by_it "$work/zipped.exe" "the zip's Orvalin.exe"
signed_by_it "$work/packages/$name-setup.exe" "the installer"

export HOME=$work/home WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$HOME"
"$wine" wineboot --init >/dev/null 2>&1
"$wine" "$work/packages/$name-setup.exe" /S /CurrentUser >/dev/null 2>&1 ||
  fail "the signed installer ended with exit code $?"
local_app_data=$("$wine" winepath -u "$("$wine" cmd /c echo %LOCALAPPDATA% | tr -d '\r')" | tr -d '\r')
signed_by_it "$local_app_data/Programs/Orvalin/uninstall.exe" "the installed uninstaller"

cp "$exe" "$work/unsigned.exe"
cp "$exe" "$work/wrong.exe"
! ORVALIN_SIGN_PKCS12=$work/certificate.p12 ORVALIN_SIGN_PASSWORD=wrong-$password \
  "$sign" "$work/wrong.exe" 2>"$work/wrong.log" || fail "a wrong password signed the program"
cmp -s "$work/unsigned.exe" "$work/wrong.exe" || fail "a failed signing changed the program"
! grep -F "$password" "$work/wrong.log" >/dev/null || fail "a failed signing shows the password"
echo "signing test passed: Orvalin.exe, the installer and the installed uninstaller are signed"
