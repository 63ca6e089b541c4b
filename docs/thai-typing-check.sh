#!/usr/bin/env bash
# Types into the window through a real fcitx5 with mozc and keyboard-th, as a
# Japanese Linux user does, and reads every field back:
#   タイ語 and タイ文字 with keyboard-th   -> สวัสดี
#   ひらがな with mozc                     -> あいうえお
#   ローマ字 and 発音記号 with mozc chosen -> the keys as typed (mozc stays out)
# It runs Xvfb, openbox, a D-Bus session, fcitx5 and the program as a
# throwaway user, since mozc_server refuses to run as root.
#   apt-get install xvfb openbox xdotool xclip imagemagick dbus-x11 \
#                   fcitx5 fcitx5-mozc fcitx5-frontend-qt6
#   sudo bash docs/thai-typing-check.sh [path/to/quorvel]   (after bash scripts/build.sh)
# Prints one line per field and exits 1 when a field holds something else;
# the screenshots stay in $OUT (default /tmp/quorvel-typing-check).
set -euo pipefail
cd "$(dirname "$0")/.."
APP="$(realpath "${1:-build/src/shell/gui/quorvel}")"
OUT="${OUT:-/tmp/quorvel-typing-check}"
TESTER="${TESTER:-quorveltyping}"
DISPLAY_NUMBER="${DISPLAY_NUMBER:-71}"

for tool in Xvfb openbox xdotool xclip import dbus-launch fcitx5 fcitx5-remote runuser; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (see the apt-get line above)" >&2; exit 2; }
done
[ "$(id -u)" = 0 ] || { echo "run as root: it makes the user $TESTER" >&2; exit 2; }
id "$TESTER" >/dev/null 2>&1 || useradd --create-home --shell /bin/sh "$TESTER"
mkdir -p "$OUT"
chown "$TESTER" "$OUT"
# The program reads its data from the source tree it was built from.
chmod o+rx "$(dirname "$APP")" 2>/dev/null || true

# mozc_server and ibus helpers outlive the session: every process of the
# throwaway user ends with it.
trap 'pkill -u "$TESTER" 2>/dev/null || true' EXIT
runuser -u "$TESTER" -- env -i PATH=/usr/bin:/bin HOME="$(getent passwd "$TESTER" | cut -d: -f6)" \
  APP="$APP" OUT="$OUT" DISPLAY=":$DISPLAY_NUMBER" LANG=ja_JP.UTF-8 bash -s <<'SESSION'
set -euo pipefail
cd "$HOME"
rm -rf .config/Brenholt .local/share/fcitx5 .config/mozc
mkdir -p .config/fcitx5
# One group: the US keyboard first (the layout of the fields without an input
# method), then mozc and keyboard-th, as set up in fcitx5-configtool.
cat > .config/fcitx5/profile <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=keyboard-us

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[Groups/0/Items/2]
Name=keyboard-th
Layout=

[GroupOrder]
0=Default
PROFILE

Xvfb "$DISPLAY" -screen 0 1024x700x24 >/dev/null 2>&1 &
pids=$!
trap 'fcitx5-remote -e >/dev/null 2>&1 || true; kill $pids 2>/dev/null || true' EXIT
sleep 1
openbox >/dev/null 2>&1 &
pids="$pids $!"
sleep 1
eval "$(dbus-launch --sh-syntax)"
pids="$pids $DBUS_SESSION_BUS_PID"
fcitx5 -d --replace >"$OUT/fcitx5.log" 2>&1
for _ in $(seq 40); do fcitx5-remote >/dev/null 2>&1 && break; sleep 0.25; done
QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx "$APP" >"$OUT/quorvel.log" 2>&1 &
pids="$pids $!"
for _ in $(seq 60); do xdotool search --name "Quorvel   Ver 4.1" >/dev/null 2>&1 && break; sleep 0.25; done
sleep 2
wid=$(xdotool search --name "Quorvel   Ver 4.1" | head -1)
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
sleep 0.5

im() { fcitx5-remote -s "$1"; sleep 0.4; }
keys() { xdotool type --delay 90 "$1"; sleep 0.5; }
field() {  # the focused field's text, through the clipboard (Ctrl+A, Ctrl+C on
  # the US keyboard: xdotool's modifiers do not reach fcitx5's Thai keyboard)
  im keyboard-us
  xdotool key ctrl+a ctrl+c
  sleep 0.4
  printf '%s\n' "$(xclip -o -selection clipboard 2>/dev/null)"
}
failed=0
expect() {  # expect NAME WANTED GOT
  if [ "$2" = "$3" ]; then echo "ok    $1: $3"; else echo "WRONG $1: $3 (wanted $2)"; failed=1; fi
}

# The Thai page opens with the focus in タイ語.
im keyboard-th
keys 'l;ylfu'
expect "タイ語 with keyboard-th" "สวัสดี" "$(field)"
import -window root "$OUT/thai-page.png"

# The Japanese page; "&Clear All" (Alt+C) puts the focus in ひらがな.
im keyboard-us
xdotool key ctrl+Tab alt+c
sleep 0.5
im mozc
keys 'aiueo'
xdotool key Return   # mozc commits the kana; the field does not see this Enter
sleep 0.5
expect "ひらがな with mozc" "あいうえお" "$(field)"
xdotool key Tab Tab  # past 変換1 to ローマ字
sleep 0.3
im mozc
keys 'ka na'
expect "ローマ字 with mozc chosen" "ka na" "$(field)"
xdotool key Tab Tab
sleep 0.3
im mozc
keys 'aiu'
expect "発音記号 with mozc chosen" "aiu" "$(field)"
xdotool key Tab Tab
sleep 0.3
im keyboard-th
keys 'l;ylfu'
expect "タイ文字 with keyboard-th" "สวัสดี" "$(field)"
import -window root "$OUT/japanese-page.png"
xdotool key ctrl+q
sleep 1
exit $failed
SESSION
