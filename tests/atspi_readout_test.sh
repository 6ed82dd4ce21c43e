#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader learns from outside the program: the program runs on a private X server
# under a private D-Bus session with the accessibility bus (at-spi2-core), keys are typed into
# its window as a person would type them, and a separate process reads the accessibility tree
# through AT-SPI (python3-pyatspi), as Orca does. atspi_readout_check.py says what is checked.
# Usage: atspi_readout_test.sh PROGRAM
set -euo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xpid=""
trap '[ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/home/.config" "$work/runtime"
chmod 700 "$work/runtime"
# A portable copy: the program and its data files; the check writes its bio.ini.
cp "$program" "$work/app/"
for f in info.txt info.prt help.html icon.xpm logo.xpm logo.svg; do
  [ -f "$(dirname "$program")/$f" ] && cp "$(dirname "$program")/$f" "$work/app/"
done

# A private X server on a display number the server itself picks and writes down once ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xpid=$!
display=""
for _ in $(seq 6000); do  # ready in moments; a server that never comes up fails after a minute
  display=$(head -n1 "$work/display" 2>/dev/null || true)
  [ -n "$display" ] && break
  kill -0 "$xpid" 2>/dev/null || break
  sleep 0.01
done
[ -n "$display" ] || { echo "FAILED: no X server"; cat "$work/xvfb.log"; exit 1; }

export DISPLAY=":$display" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0 GTK_MODULES=""
unset WAYLAND_DISPLAY
timeout 600 dbus-run-session -- /usr/bin/python3 "$here/atspi_readout_check.py" "$work/app/$(basename "$program")"
