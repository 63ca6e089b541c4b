#!/usr/bin/env bash
# Takes the window screenshots of docs/ from the real program under Xvfb, with
# openbox for the caption and frame and xdotool typing as a user would.
#   apt-get install openbox xdotool imagemagick    (besides scripts/install-deps.sh)
#   bash docs/screenshots.sh                        (after bash scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x800x24" "$0" "$@"
fi

THAI="สวัสดีครับ ผมเรียนภาษาไทยที่มหาวิทยาลัย"
KANA="わたし は　とうきょう に すんで います"
export XDG_CONFIG_HOME="$(mktemp -d)"   # a first start, whatever the user has saved
shots="$(mktemp -d)"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"${QUORVEL:-./build/src/shell/gui/quorvel}" &
app=$!
trap 'kill $app $wm 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME" "$shots"' EXIT

waitfor() {  # waitfor COMMAND: up to 15 s for it to succeed
  for _ in $(seq 60); do eval "$1" >/dev/null 2>&1 && return 0; sleep 0.25; done
  echo "timed out: $1" >&2
  return 1
}
geom() {
  eval "$(xwininfo -id "$wid" | awk '/Absolute upper-left X/{print "X="$4}
    /Absolute upper-left Y/{print "Y="$4} /Width/{print "W="$2} /Height/{print "H="$2}')"
}
shot() {  # shot FILE: the main window with its frame
  geom
  read -r l r t b < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //;s/,//g')
  import -window root "$shots/root.png"
  convert "$shots/root.png" -crop "$((W + l + r))x$((H + t + b))+$((X - l))+$((Y - t))" +repage "$1"
}
click() {  # click X Y inside the window's client area
  geom
  xdotool mousemove $((X + $1)) $((Y + $2))
  sleep 0.6
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.6
}

waitfor 'xdotool search --name "Quorvel   Ver 4.1"'
sleep 1
wid=$(xdotool search --name "Quorvel   Ver 4.1" | head -1)
geom
click 50 $((H - 22))  # Option
waitfor '[ "$(xwininfo -id "$wid" | awk "/Height/{print \$2}")" -gt 300 ]'

xdotool type --delay 150 "$THAI"
sleep 1
xdotool key Return
sleep 2
shot docs/window-thai.png
# The syllable view alone: the bottom of the page, above the bottom bar.
read -r _ _ _ b < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //;s/,//g')
convert docs/window-thai.png -gravity south -chop "0x$((45 + b))" -crop "x222+0+0" +repage \
  docs/syllable-view.png

xdotool key ctrl+Tab
sleep 1
xdotool key alt+c  # "&Clear All": the focus in ひらがな
sleep 0.5
xdotool type --delay 150 "$KANA"
sleep 1
xdotool key Return  # 変換1 asks about とうきょう
waitfor 'xwininfo -id "$(xdotool search --name "^Quorvel$" | tail -1)" | grep -q IsViewable'
sleep 1
box=$(xdotool search --name "^Quorvel$" | tail -1)
xdotool windowraise "$box"
sleep 1
geom
import -window root "$shots/root.png"
convert "$shots/root.png" -crop "700x480+$((X - 26))+$((Y - 42))" +repage docs/window-proper-noun.png
xdotool windowactivate "$box"
sleep 0.5
xdotool key Return  # Yes
waitfor '! xwininfo -id "$box" 2>/dev/null | grep -q IsViewable'
sleep 1.5
xdotool key Return  # 変換2
sleep 2
xdotool key Return  # 変換3
sleep 2
shot docs/window-japanese.png
xdotool key --window "$wid" alt+F4 || true
waitfor '! kill -0 $app'
