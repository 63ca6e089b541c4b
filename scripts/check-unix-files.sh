#!/usr/bin/env bash
# Checks what the package gives the desktop and man: the desktop entry
# (desktop-file-validate), the AppStream metainfo (appstreamcli validate) and
# the manual pages (man --warnings, English and Japanese). Any message fails
# the check; a tool that is not installed is skipped with a note. ctest runs
# this as UnixDesktopFiles.
set -uo pipefail
cd "$(dirname "$0")/.."
app=dist/unix/io.github.quorvel.Quorvel
status=0

# Runs a check; its output, if any, is shown and fails the whole run.
check() {
  local out
  out=$("$@" 2>&1)
  local rc=$?
  if [ $rc -ne 0 ] || [ -n "$out" ]; then
    echo "FAILED: $*"
    echo "$out"
    status=1
  fi
}

if command -v desktop-file-validate >/dev/null; then
  check desktop-file-validate "$app.desktop"
else
  echo "desktop-file-validate is not installed (desktop-file-utils): desktop entry not checked"
fi
if command -v appstreamcli >/dev/null; then
  # Only errors and warnings count; --no-net: the screenshots are not fetched.
  if ! out=$(appstreamcli validate --no-net "$app.metainfo.xml" 2>&1); then
    echo "FAILED: appstreamcli validate --no-net $app.metainfo.xml"
    echo "$out"
    status=1
  fi
else
  echo "appstreamcli is not installed (appstream): metainfo not checked"
fi
# groff's warnings about a page, without the page.
man_warnings() {
  MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null
}
if command -v man >/dev/null; then
  for page in docs/man/*.1 docs/man/ja/*.1; do
    check man_warnings "$page"
  done
else
  echo "man is not installed (man-db): manual pages not checked"
fi
exit $status
