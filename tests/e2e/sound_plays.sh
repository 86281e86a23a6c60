#!/usr/bin/env bash
# End to end with real sound: installs the build into a temporary prefix, starts a private
# PulseAudio null sink and records its monitor, starts the installed bin/quorvel under Xvfb with a
# fresh home (sound on, sequence 1), checks that the welcome sound plays once the start window is
# on screen, quits it with Return on the focused Quit button, and checks that the sink received
# the welcome and quit sounds whole: audible samples, at least as many as the two files hold.
#   sound_plays.sh <build folder>
set -euo pipefail

build=$(cd "$1" && pwd)
source "$(dirname "$0")/session.sh"
e2e_require Xvfb xdotool cmake pulseaudio pactl parec python3 objdump
e2e_work
record_pid=
e2e_on_exit 'if [ -n "$record_pid" ]; then kill "$record_pid" 2>/dev/null; wait "$record_pid" 2>/dev/null; fi'
e2e_install "$build"
e2e_home
mkdir -p "$sys"
printf '[GLOBAL]\r\nLanguage=en\r\n[SON]\r\nBouton=1\r\n' >"$sys/multable.ini"

# The sound libraries come with the sound output module, loaded at the first sound, not with the
# program, which would load them before its window.
program=$work/prefix/lib/quorvel/quorvel
[ -f "$work/prefix/lib/quorvel/plugins/quorvel-sound.so" ] || { echo "no sound output module installed" >&2; exit 1; }
if objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }' | grep -E '^lib(pulse|sndfile)'; then
    echo "the program itself links the sound libraries above" >&2
    exit 1
fi

e2e_sound
# A short recording latency: with the monitor's default 2 s fragments, a sound that starts on the
# idle sink is mixed in by a rewind that the recording never sees, and a sound that ends just
# before the program exits is still in the fragment when the recorder is stopped.
parec -d null.monitor --format=s16le --channels=1 --rate=22050 --raw --latency-msec=20 >"$work/recorded.raw" &
record_pid=$!

e2e_display
"$work/prefix/bin/quorvel" >"$work/program.log" 2>&1 &
program_pid=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quorvel$' | head -n 1) || true
if [ -z "$window" ]; then
    echo "the start window did not appear; the program said:" >&2
    cat "$work/program.log" >&2
    exit 1
fi
# The window is drawn first, then the welcome sound plays over it: its stream shows up only now.
streams() { pactl list short sink-inputs 2>/dev/null | wc -l; }
playing=
for _ in $(seq 40); do
    if [ "$(streams)" -gt 0 ]; then playing=yes; break; fi
    sleep 0.05
done
if [ -z "$playing" ]; then
    echo "no welcome sound played once the start window was on screen (did it play before?)" >&2
    cat "$work/program.log" >&2
    exit 1
fi
# Keys pressed while it plays are dropped: Return goes to Quit once it has ended.
for _ in $(seq 100); do [ "$(streams)" -eq 0 ] && break; sleep 0.1; done
xdotool windowfocus --sync "$window"
sleep 0.5
for _ in $(seq 5); do
    xdotool key Return
    for _ in $(seq 60); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$program_pid" 2>/dev/null || break
done
if kill -0 "$program_pid" 2>/dev/null; then
    echo "the program did not end after Return on Quit (a message box may be open)" >&2
    cat "$work/program.log" >&2
    exit 1
fi
wait "$program_pid" || { echo "the program ended with status $?" >&2; cat "$work/program.log" >&2; exit 1; }
program_pid=
sleep 0.5
kill "$record_pid"; wait "$record_pid" 2>/dev/null || true
record_pid=

grep -q '^Bouton=1' <(tr -d '\r' <"$sys/multable.ini") || { echo "sound was switched off:" >&2; cat "$sys/multable.ini" >&2; exit 1; }

# The sequence's welcome and quit files, as the program names them.
share=$work/prefix/share/quorvel
welcome=$share/$(sed -n '1p' "$share/sys/Sound1.txt" | tr -d '\r' | cut -c8- | tr '\\' '/')
quit=$share/$(sed -n '8p' "$share/sys/Sound1.txt" | tr -d '\r' | cut -c8- | tr '\\' '/')
python3 - "$work/recorded.raw" "$welcome" "$quit" <<'PY'
import struct, sys, wave
recorded = open(sys.argv[1], 'rb').read()
samples = struct.unpack('<%dh' % (len(recorded) // 2), recorded[: len(recorded) // 2 * 2])
audible = sum(1 for s in samples if abs(s) > 300)
expected = 0
for name in sys.argv[2:]:
    with wave.open(name) as w:
        frames = w.getnframes() * 22050 // w.getframerate()
        data = w.readframes(w.getnframes())
        width = w.getsampwidth()
        values = struct.unpack('<%dh' % (len(data) // 2), data) if width == 2 else []
        expected += sum(1 for v in values if abs(v) > 300) * 22050 // w.getframerate() // max(1, w.getnchannels())
print('recorded %d samples, %d audible; the two sounds hold about %d audible samples' % (len(samples), audible, expected))
if audible < expected * 0.96:
    sys.exit('the sink did not receive the welcome and quit sounds whole')
PY
echo "the welcome and quit sounds reached the sink"
