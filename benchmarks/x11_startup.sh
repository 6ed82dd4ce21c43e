#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up on a real X server (Xvfb): exec to the main window mapped, Vellanor against
# startup_floor (a bare Qt window of the same size and place with two menus), in paired runs
# that alternate which goes first. Prints the medians and their ratio.
# Usage: benchmarks/x11_startup.sh BUILD_DIR [PAIRS]   (a build with -DVELLANOR_BENCHMARKS=ON)
set -euo pipefail
build=$(cd "$1" && pwd)
pairs=${2:-21}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An installed-like copy in the scratch folder, so that its settings go to the scratch
# configuration folder and nothing in the build tree changes.
mkdir -p "$work/app" "$work/config" "$work/runtime" && chmod 700 "$work/runtime"
cp "$build/vellanor" "$build/vellanor-printing.so" \
  "$build"/{bio.ini,help.html,icon.xpm,info.prt,info.txt,logo.xpm} "$work/app/"
touch "$work/app/installed"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  build=$1 pairs=$2 out=$3 app=$3/app
  "$build/x11_map_time" "$build/startup_floor" >/dev/null  # warm the file cache
  "$build/x11_map_time" "$app/vellanor" >/dev/null
  for i in $(seq "$pairs"); do
    if [ $((i % 2)) -eq 0 ]; then
      "$build/x11_map_time" "$app/vellanor" >>"$out/vellanor"
      "$build/x11_map_time" "$build/startup_floor" >>"$out/floor"
    else
      "$build/x11_map_time" "$build/startup_floor" >>"$out/floor"
      "$build/x11_map_time" "$app/vellanor" >>"$out/vellanor"
    fi
  done' _ "$build" "$pairs" "$work"
median() { sort -n "$1" | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
v=$(median "$work/vellanor")
f=$(median "$work/floor")
awk -v v="$v" -v f="$f" -v n="$pairs" \
  'BEGIN {printf "exec to window mapped on Xvfb, median of %d pairs: Vellanor %.1f ms, floor %.1f ms, ratio %.2f\n", n, v, f, v / f}'
