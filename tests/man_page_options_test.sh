#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page and `vellanor --help` describe the same options: each option that one of
# them lists is listed by the other, so neither can gain or lose an option alone.
# Usage: man_page_options_test.sh EXECUTABLE MANUAL_PAGE
set -euo pipefail
executable=$1
page=$2

# --help lists an option per line, indented, with its text after it.
help_options=$("$executable" --help | grep -E '^ +-' | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
# The page's OPTIONS section gives each option as the tag line after .TP (\- is a hyphen);
# other tokens on the tag line, such as YYYY-MM-DD, do not start with a hyphen.
page_options=$(sed 's/\\-/-/g' "$page" |
               awk '/^\.SH /{in_options = ($2 == "OPTIONS")} in_options && tag {print} {tag = /^\.TP/}' |
               grep -oE -- '(^|[ "])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u)

echo "--help lists:" $help_options
echo "the manual page lists:" $page_options
status=0
[ -n "$help_options" ] || { echo "FAILED: no options found in --help"; status=1; }
# -h is the short form that the page names beside --help; --help names only the long form.
only_help=$(comm -23 <(echo "$help_options") <(echo "$page_options"))
only_page=$(comm -13 <(echo "$help_options") <(echo "$page_options") | grep -vx -- '-h' || true)
[ -z "$only_help" ] || { echo "FAILED: only --help lists:" $only_help; status=1; }
[ -z "$only_page" ] || { echo "FAILED: only the manual page lists:" $only_page; status=1; }
[ "$status" -ne 0 ] || echo "ok: the manual page and --help list the same options"
exit "$status"
