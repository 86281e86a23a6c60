#!/usr/bin/env bash
# End to end with a real sound server: the user's chosen sounds survive a start-up at which they
# cannot play. The installed program starts under Xvfb with a private PulseAudio null sink, sound
# on, and sequence 1 naming for the welcome sound a WAV file at a rate the server refuses, and for
# a right answer a file on a stick that is not plugged in. Every message box is answered with
# Return (the question whether to write the default sound into the file defaults to No), then Quit.
# Expected: two boxes (the question about the missing file, and the output's failure), the
# sequence file byte for byte as it was, and sound still on.
#   sound_kept.sh <build folder>
set -euo pipefail

build=$(cd "$1" && pwd)
source "$(dirname "$0")/session.sh"
e2e_require Xvfb xdotool xprop cmake pulseaudio pactl python3
e2e_work
e2e_install "$build"
share=$work/prefix/share/quorvel
e2e_home
mkdir -p "$sys" "$HOME/Music"
printf '[GLOBAL]\r\nLanguage=en\r\n[SON]\r\nBouton=1\r\n' >"$sys/multable.ini"
for name in Sound2.txt Sound3.txt Sound4.txt Sound5.txt SoundStr.txt; do cp "$share/sys/$name" "$sys/"; done
python3 - "$HOME/Music/fast.wav" <<'PY'
import struct, sys, wave
with wave.open(sys.argv[1], 'wb') as w:  # libsndfile opens it; no PulseAudio server plays 768 kHz
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(768000)
    w.writeframes(struct.pack('<4000h', *([3000, -3000] * 2000)))
PY
{
    printf '%s\r\n' "$HOME/Music/fast.wav"
    sed -n '2p' "$share/sys/Sound1.txt" | tr -d '\r\n'
    printf '\r\n/media/stick/right.wav\r\n'
    tail -n +4 "$share/sys/Sound1.txt"
} >"$sys/Sound1.txt"
cp "$sys/Sound1.txt" "$work/Sound1.before"

e2e_sound
e2e_display
"$work/prefix/bin/quorvel" >"$work/program.log" 2>&1 &
program_pid=$!

is_dialog() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; }
# Answers each message box with Return as it shows; once the start window has shown alone for
# 1.5 s, Return on its focused Quit button.
boxes=0
answered=
alone_since=
for _ in $(seq 600); do
    kill -0 "$program_pid" 2>/dev/null || break
    box=
    start=
    for window in $(xdotool search --all --onlyvisible --pid "$program_pid" --name '.' 2>/dev/null || true); do
        if is_dialog "$window"; then box=$window; else start=$window; fi
    done
    if [ -n "$box" ]; then
        alone_since=
        if [ "$box" != "$answered" ] && xdotool windowfocus --sync "$box" 2>/dev/null; then
            answered=$box
            boxes=$((boxes + 1))
            xdotool key Return
        fi
    elif [ -n "$start" ]; then
        now=$(date +%s%N)
        [ -n "$alone_since" ] || alone_since=$now
        if [ $(((now - alone_since) / 1000000)) -ge 1500 ]; then
            xdotool windowfocus --sync "$start" && xdotool key Return
            break
        fi
    fi
    sleep 0.1
done
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then
    echo "the program did not end after Quit; the program said:" >&2
    cat "$work/program.log" >&2
    exit 1
fi
wait "$program_pid" || { echo "the program ended with status $?" >&2; exit 1; }
program_pid=

status=0
[ "$boxes" -eq 2 ] || { echo "expected 2 message boxes (the question, the output's failure), answered $boxes" >&2; status=1; }
if ! cmp -s "$work/Sound1.before" "$sys/Sound1.txt"; then
    echo "the sequence file was changed:" >&2
    tr -d '\r' <"$sys/Sound1.txt" >&2
    status=1
fi
grep -q '^Bouton=1' <(tr -d '\r' <"$sys/multable.ini") || { echo "sound was switched off" >&2; status=1; }
[ "$status" -eq 0 ] && echo "the sequence file was kept, and sound stays on"
exit "$status"
