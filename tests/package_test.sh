#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build tree, as ./package does, and checks it as a
# distribution would: lintian finds no error and no warning, the AppStream metadata, the
# desktop entry and the manual page are valid, the package holds every file a user and a
# software centre look for, and every place that names the version names the same one.
# Exits 77 (reported as skipped) when a tool it needs is missing; ./test installs them all.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
skip=77

for tool in cpack dpkg-deb lintian appstreamcli desktop-file-validate groff man gzip; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/ensure-packages packaging installs it)"
    exit "$skip"
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
checks=0
check() {  # check DESCRIPTION COMMAND...
  checks=$((checks + 1))
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}
# Runs a command; succeeds when it succeeds and prints nothing on standard error.
quiet_success() {
  local errors
  errors=$("$@" 2>&1 >/dev/null) || { echo "$errors"; return 1; }
  [ -z "$errors" ] || { echo "$errors"; return 1; }
}

# The package of the already built tree; cpack works in the scratch folder, not the tree.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(echo "$work"/vellanor_*.deb)
check "package built ($(basename "$deb"))" test -s "$deb"

# Lintian: informational and pedantic tags are fine, errors and warnings are not.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || true
grep -v "running with root privileges" "$work/lintian.log" || true
check "lintian reports no error and no warning" \
  bash -c '! grep -qE "^[EW]: " "$1"' _ "$work/lintian.log"

contents=$work/contents.txt
dpkg-deb -c "$deb" >"$contents"
for path in usr/bin/vellanor usr/share/vellanor/info.txt usr/share/vellanor/help.html \
            usr/share/doc/vellanor/copyright usr/share/doc/vellanor/changelog.gz \
            usr/share/man/man1/vellanor.1.gz \
            usr/share/metainfo/org.vellanor.Vellanor.metainfo.xml \
            usr/share/applications/org.vellanor.Vellanor.desktop \
            usr/share/icons/hicolor/scalable/apps/vellanor.svg; do
  check "package lists /$path" grep -qE " \./$path( |$)" "$contents"
done
# Each language's catalogue, and its own documents where it has them.
source=$(cd "$(dirname "$0")/.." && pwd)
languages=$(cd "$source/translations" && ls vellanor_*.ts | sed 's/^vellanor_\(.*\)\.ts$/\1/')
check "the source tree has catalogues" test -n "$languages"
for language in $languages; do
  paths=(usr/share/vellanor/translations/vellanor_$language.qm)
  for document in help.html info.prt info.txt; do
    [ -e "$source/data/$language/$document" ] && paths+=("usr/share/vellanor/$language/$document")
  done
  for path in "${paths[@]}"; do
    check "package lists /$path" grep -qE " \./$path( |$)" "$contents"
  done
done

root=$work/root
dpkg-deb -x "$deb" "$root"
check "AppStream metadata validates" \
  appstreamcli validate --no-net "$root/usr/share/metainfo/org.vellanor.Vellanor.metainfo.xml"
check "desktop entry validates" \
  desktop-file-validate "$root/usr/share/applications/org.vellanor.Vellanor.desktop"
for language in $languages; do
  check "desktop entry has a $language comment and generic name" \
    bash -c 'grep -q "^Comment\[$1\]=." "$2" && grep -q "^GenericName\[$1\]=." "$2"' _ "$language" \
    "$root/usr/share/applications/org.vellanor.Vellanor.desktop"
  check "AppStream metadata has a $language summary" \
    grep -q "<summary xml:lang=\"$language\">" \
    "$root/usr/share/metainfo/org.vellanor.Vellanor.metainfo.xml"
done
page=$root/usr/share/man/man1/vellanor.1.gz
check "manual page renders without a groff warning" \
  quiet_success bash -c 'gzip -dc "$1" | groff -man -ww -z' _ "$page"
check "man -l renders the manual page without a warning" \
  quiet_success env MANWIDTH=80 man --warnings -l "$page"
check "manual page is compressed without a name or time stamp (gzip -n)" \
  bash -c 'test "$(od -An -tu4 -j4 -N4 "$1" | tr -d " ")" -eq 0' _ "$page"
check "copyright file is machine-readable (DEP-5)" \
  grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$root/usr/share/doc/vellanor/copyright"
check "copyright file names the fonts the program uses and their licence" \
  bash -c 'for f in fonts-liberation2 fonts-comic-neue "Open Font License"; do
             grep -q "$f" "$1" || exit 1; done' _ "$root/usr/share/doc/vellanor/copyright"
depends=$(dpkg-deb -f "$deb" Depends)
for font in fonts-liberation2 fonts-comic-neue; do
  check "package depends on $font" grep -qE "(^|, )$font(,|$)" <<<"$depends"
done
check "package recommends qt6-translations-l10n (Qt's dialogs in the user's language)" \
  grep -qE "(^|, )qt6-translations-l10n(,|$)" <<<"$(dpkg-deb -f "$deb" Recommends)"
check "installed executable is stripped" \
  bash -c '! LC_ALL=C readelf -S "$1" | grep -qE "\.(symtab|debug_info)"' _ \
  "$root/usr/bin/vellanor"

# One version everywhere: the package, --version, the changelog, the manual page and the
# newest release of the AppStream metadata.
version=$(dpkg-deb -f "$deb" Version)
program_version=$("$build/vellanor" --version | awk '{print $2}')
changelog_version=$(gzip -dc "$root/usr/share/doc/vellanor/changelog.gz" |
                    sed -n '1s/^vellanor (\([^)]*\)).*/\1/p')
page_version=$(gzip -dc "$page" | sed -n 's/^\.TH .*"Vellanor \([^"]*\)".*/\1/p')
metainfo_version=$(grep -o '<release version="[^"]*"' \
                   "$root/usr/share/metainfo/org.vellanor.Vellanor.metainfo.xml" |
                   head -n 1 | cut -d'"' -f2)
for named in "program_version" "changelog_version" "page_version" "metainfo_version"; do
  check "$named '${!named}' is the package version '$version'" test "${!named}" = "$version"
done

echo "$((checks - failures)) passed, $failures failed"
test "$failures" -eq 0
