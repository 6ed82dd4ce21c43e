#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program into a temporary prefix and uses it as a user would: the desktop entry
# validates, the command on the PATH finds the data files through its link, and the settings
# go to the user's configuration folder, never into the installation folder. The same for a copy
# laid out by hand as an installed one (bin/vellanor beside share/vellanor, without anything
# else that marks it installed): run by root, who could write there, it changes nothing under
# its prefix either.
# The folders are those the build was configured with (GNUInstallDirs), relative to the prefix,
# so that a multiarch library folder (lib/x86_64-linux-gnu) is checked as it is laid out.
# Usage: install_test.sh BUILD_DIR MODULE_DIR BIN_DIR DATA_DIR SHARE_DIR
#   e.g. install_test.sh build/test lib/vellanor/modules bin share/vellanor share
set -euo pipefail
[ $# -eq 5 ] || { echo "usage: $0 BUILD_DIR MODULE_DIR BIN_DIR DATA_DIR SHARE_DIR" >&2; exit 2; }
build=$1 module_dir=$2 bin_dir=$3 data_dir=$4 share_dir=$5
work=$(mktemp -d)
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
passes=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then
    echo "ok: $1"
    passes=$((passes + 1))
  else
    echo "FAILED: $1"
    failures=$((failures + 1))
  fi
}
# Every file and folder under a prefix with its type, mode, size, time and contents.
snapshot() {
  (cd "$1" && find . -printf '%p %y %m %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}

cmake --install "$build" --prefix "$prefix" >/dev/null
check "desktop entry is valid" \
  desktop-file-validate "$prefix/$share_dir/applications/org.vellanor.Vellanor.desktop"
check "icon installed in the hicolor theme" \
  test -s "$prefix/$share_dir/icons/hicolor/scalable/apps/vellanor.svg"
check "command installed in $bin_dir" test -x "$prefix/$bin_dir/vellanor"
check "data files in $data_dir" test -s "$prefix/$data_dir/info.txt"
# Every language's catalogue, as built, and its own documents, as written, in the data folder.
source=$(cd "$(dirname "$0")/.." && pwd)
languages=$(cd "$source/translations" && ls vellanor_*.ts | sed 's/^vellanor_\(.*\)\.ts$/\1/')
check "the source tree has catalogues" test -n "$languages"
for language in $languages; do
  qm=translations/vellanor_$language.qm
  check "catalogue $qm installed as built" cmp -s "$prefix/$data_dir/$qm" "$build/$qm"
  for document in help.html info.prt info.txt; do
    [ -e "$source/data/$language/$document" ] || continue
    check "$language/$document installed" \
      cmp -s "$prefix/$data_dir/$language/$document" "$source/data/$language/$document"
  done
done
# Everything outside the share folder and the program's own is the printing module, alone.
check "besides $bin_dir and $share_dir only the printing module, in $module_dir" \
  test "$(cd "$prefix" && find . -type f ! -path "./$share_dir/*" ! -path "./$bin_dir/*")" = \
  "./$module_dir/vellanor-printing.so"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
lock="$XDG_CONFIG_HOME/vellanor/bio.ini.lock"

# run_installed PREFIX: starts PREFIX/BIN_DIR/vellanor through the PATH from an empty working folder,
# with the window up until told to end; ending it saves the settings as closing the window does.
# It is ready for that once its settings lock is there: the program takes it only after its
# signal handling is in place. Checks that it ran, that its settings went to the configuration
# folder, and that nothing under PREFIX changed (root may write there, and runs this test).
run_installed() {
  local prefix=$1 before status=0
  rm -rf "$XDG_CONFIG_HOME" "$work/cwd" && mkdir -p "$work/cwd"
  before=$(snapshot "$prefix")
  (cd "$work/cwd" && PATH="$prefix/$bin_dir:$PATH" exec vellanor) &
  pid=$!
  for _ in $(seq 6000); do  # a hung start-up fails here after a minute, a normal one in moments
    [ -e "$lock" ] || ! kill -0 "$pid" 2>/dev/null && break
    sleep 0.01
  done
  check "program took its settings lock" test -e "$lock"
  check "program still running after start-up" kill -0 "$pid"
  kill -TERM "$pid"
  wait "$pid" || status=$?
  pid=
  check "program ended cleanly on SIGTERM (status $status)" test "$status" -eq 0
  check "settings written to the user's configuration folder" \
    test -s "$XDG_CONFIG_HOME/vellanor/bio.ini"
  check "shipped first-run settings were used" \
    grep -q "^1,1,1990" "$XDG_CONFIG_HOME/vellanor/bio.ini"
  check "nothing under the prefix changed" test "$(snapshot "$prefix")" = "$before"
  check "the shipped first-run settings are as built" \
    cmp -s "$prefix/$data_dir/bio.ini" "$build/bio.ini"
  check "no settings file left in the working folder" test -z "$(ls -A "$work/cwd")"
  check "the settings lock went with the program" test ! -e "$lock"
}

echo "installed by cmake --install:"
run_installed "$prefix"

# The installed program speaks the desktop's language from the installed catalogues: with the
# tests' German one in place of the shipped one, its messages come out in German.
test_catalogue=$build/test_translations/vellanor_de.qm
if [ -e "$test_catalogue" ]; then
  echo "in German:"
  cp "$test_catalogue" "$prefix/$data_dir/translations/vellanor_de.qm"
  said=$(cd "$work" && LANGUAGE=de LANG=de_DE.UTF-8 "$prefix/$bin_dir/vellanor" --chrt 2>&1 || true)
  check "the installed program's message is German ($said)" \
    grep -q "^vellanor: unbekannte Option '--chrt'$" <<<"$said"
  cp "$build/translations/vellanor_de.qm" "$prefix/$data_dir/translations/vellanor_de.qm"
fi

# The same layout made by hand: the program and its data files copied, nothing more.
echo "laid out by hand:"
copied=$work/copied
mkdir -p "$copied/$bin_dir" "$copied/$data_dir"
cp "$build/vellanor" "$copied/$bin_dir/"
for name in bio.ini help.html icon.xpm info.prt info.txt logo.svg logo.xpm; do
  cp "$build/$name" "$copied/$data_dir/"
done
run_installed "$copied"

echo "$passes passed, $failures failed"
test "$failures" -eq 0
