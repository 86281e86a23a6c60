#!/usr/bin/env bash
# End to end: the installed program under Xvfb with table 3 ticked; the keyboard presses Print,
# then Enter in the print dialog, and the random sheet's preview window appears over the dialog;
# Escape closes it and the dialog closes with it.
#   print_preview.sh <build folder>
set -euo pipefail

build=$(cd "$1" && pwd)
source "$(dirname "$0")/session.sh"
e2e_require Xvfb xdotool cmake
e2e_work
e2e_install "$build"
e2e_home
mkdir -p "$sys"
printf '[GLOBAL]\r\nLanguage=en\r\n[SON]\r\nBouton=0\r\n' >"$sys/multable.ini"
printf '3\r\n' >"$sys/choices.txt"
e2e_display

"$work/prefix/bin/quorvel" >"$work/program.log" 2>&1 &
program_pid=$!

wait_for() { # wait_for <window name pattern>: prints the window's id
    timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}
window=$(wait_for '^Quorvel$') || true
[ -n "$window" ] || { echo "the start window did not appear" >&2; cat "$work/program.log" >&2; exit 1; }
xdotool windowfocus --sync "$window"
sleep 0.5
# The focus is on Quit; Print comes just before it in the tab order.
xdotool key shift+Tab space

dialog=$(wait_for '^What should be printed\?$') || true
[ -n "$dialog" ] || { echo "the print dialog did not appear" >&2; cat "$work/program.log" >&2; exit 1; }
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool key Return

# The preview's title names the sheet as the print dialog does.
preview=$(wait_for '^Quorvel - Sums from the selected tables$') || true
[ -n "$preview" ] || { echo "the preview did not appear" >&2; cat "$work/program.log" >&2; exit 1; }
xdotool windowfocus --sync "$preview"
sleep 0.3
xdotool key Escape

for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Quorvel - Sums|^What should be printed' >/dev/null 2>&1 || break
    sleep 0.1
done
if xdotool search --onlyvisible --name '^Quorvel - Sums|^What should be printed' >/dev/null 2>&1; then
    echo "the preview or the print dialog is still open after Escape" >&2
    exit 1
fi
kill -0 "$program_pid" || { echo "the program ended" >&2; exit 1; }
echo "Print, Enter and Escape went through the print dialog and the preview"
