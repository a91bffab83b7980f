#!/usr/bin/env bash
# check_man_page.sh <page>: formats the man page and fails on any warning.
set -euo pipefail
page=$1
if command -v groff > /dev/null; then
  warnings=$(groff -ww -man -Tutf8 "$page" 2>&1 > /dev/null)
elif command -v man > /dev/null; then
  warnings=$(man --warnings -l "$page" 2>&1 > /dev/null)
else
  echo "neither groff nor man is installed: skipped"
  exit 77
fi
if [[ -n $warnings ]]; then
  echo "$warnings"
  exit 1
fi
echo "no warnings"
