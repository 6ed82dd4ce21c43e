#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program into a temporary prefix and uses it as a user would: the desktop entry
# validates, the command on the PATH finds the data files through its link, and the settings
# go to the user's configuration folder, never into the installation folder. The same for a copy
# laid out by hand as an installed one (bin/vellanor beside share/vellanor, without anything
# else that marks it installed): run by root, who could write there, it changes nothing under
# its prefix either.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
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
check "desktop entry is valid" desktop-file-validate "$prefix/share/applications/org.vellanor.Vellanor.desktop"
check "icon installed in the hicolor theme" test -s "$prefix/share/icons/hicolor/scalable/apps/vellanor.svg"
check "command installed in bin" test -x "$prefix/bin/vellanor"
check "data files under share" test -s "$prefix/share/vellanor/info.txt"
check "under lib only the printing module" \
  test "$(cd "$prefix" && find lib -type f)" = "lib/vellanor/modules/vellanor-printing.so"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
lock="$XDG_CONFIG_HOME/vellanor/bio.ini.lock"

# run_installed PREFIX: starts PREFIX/bin/vellanor through the PATH from an empty working folder,
# with the window up until told to end; ending it saves the settings as closing the window does.
# It is ready for that once its settings lock is there: the program takes it only after its
# signal handling is in place. Checks that it ran, that its settings went to the configuration
# folder, and that nothing under PREFIX changed (root may write there, and runs this test).
run_installed() {
  local prefix=$1 before status=0
  rm -rf "$XDG_CONFIG_HOME" "$work/cwd" && mkdir -p "$work/cwd"
  before=$(snapshot "$prefix")
  (cd "$work/cwd" && PATH="$prefix/bin:$PATH" exec vellanor) &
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
    cmp -s "$prefix/share/vellanor/bio.ini" "$build/bio.ini"
  check "no settings file left in the working folder" test -z "$(ls -A "$work/cwd")"
  check "the settings lock went with the program" test ! -e "$lock"
}

echo "installed by cmake --install:"
run_installed "$prefix"

# The same layout made by hand: the program and its data files copied, nothing more.
echo "laid out by hand:"
copied=$work/copied
mkdir -p "$copied/bin" "$copied/share/vellanor"
cp "$build/vellanor" "$copied/bin/"
for name in bio.ini help.html icon.xpm info.prt info.txt logo.svg logo.xpm; do
  cp "$build/$name" "$copied/share/vellanor/"
done
run_installed "$copied"

echo "$passes passed, $failures failed"
test "$failures" -eq 0
