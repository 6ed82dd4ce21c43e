#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program into a temporary prefix and uses it as a user would: the desktop entry
# validates, the command on the PATH finds the data files through its link, and the settings
# go to the user's configuration folder, never into the installation folder.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}

cmake --install "$build" --prefix "$prefix" >/dev/null
check "desktop entry is valid" desktop-file-validate "$prefix/share/applications/org.vellanor.Vellanor.desktop"
check "icon installed in the hicolor theme" test -s "$prefix/share/icons/hicolor/scalable/apps/vellanor.svg"
check "command installed in bin" test -x "$prefix/bin/vellanor"
check "data files under share" test -s "$prefix/share/vellanor/info.txt"
check "under lib only the printing module" \
  test "$(cd "$prefix" && find lib -type f)" = "lib/vellanor/modules/vellanor-printing.so"

export PATH="$prefix/bin:$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Started through the PATH command, the program finds its data under share and runs with its window up until told to end;
# ending it saves the settings as closing the window does. It is ready for that once its
# settings lock is there: the program takes it only after its signal handling is in place.
(cd "$work" && exec vellanor) &
pid=$!
lock="$XDG_CONFIG_HOME/vellanor/bio.ini.lock"
for _ in $(seq 6000); do  # a hung start-up fails here after a minute, a normal one in moments
  [ -e "$lock" ] || ! kill -0 "$pid" 2>/dev/null && break
  sleep 0.01
done
check "program took its settings lock" test -e "$lock"
check "program still running after start-up" kill -0 "$pid"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
check "program ended cleanly on SIGTERM (status $status)" test "$status" -eq 0
check "settings written to the user's configuration folder" \
  test -s "$XDG_CONFIG_HOME/vellanor/bio.ini"
check "shipped first-run settings were used" \
  grep -q "^1,1,1990" "$XDG_CONFIG_HOME/vellanor/bio.ini"
check "nothing written into the installation folder" \
  test ! -e "$prefix/share/vellanor/bio.ini.bad" -a "$(cat "$prefix/share/vellanor/bio.ini")" = "$(cat "$build/bio.ini")"
check "no settings file left in the working folder" test ! -e "$work/bio.ini"
check "the settings lock went with the program" test ! -e "$lock"

echo "$((13 - failures)) passed, $failures failed"
test "$failures" -eq 0
