#!/usr/bin/env bash
# End to end: makes the installed program under Xvfb save, and kills it with SIGKILL at a random
# moment around the save, again and again; after every kill each user file must hold its old or
# its new content, complete. Every rename of the program waits a little (slowrename.cpp, preloaded),
# so that kills land before, inside and after the save; a run where any of the three never
# happened proves too little and fails. Two saves:
#   quit      Return on the start window's Quit button saves the choice file and the settings
#             file; the settings file is saved key by key, each key an atomic whole-file write, so
#             it may also be a complete content between: the old file with the first keys written.
#   sequence  sound on, and sequence 1 names a welcome sound that is gone: the start-up's check of
#             the chosen sequence puts the default sound in its place and asks whether to write it
#             into the sequence file; Yes saves the sequence. (No, tried once first, keeps the file.)
#   kill_during_save.sh <build folder> [quit|sequence] [rounds]
set -euo pipefail

build=$(cd "$1" && pwd)
scenario=${2:-quit}
rounds=${3:-100}
case "$scenario" in
    quit|sequence) ;;
    *) echo "unknown save: $scenario (quit or sequence)" >&2; exit 2 ;;
esac
source "$(dirname "$0")/session.sh"
e2e_require Xvfb xdotool xprop cmake
e2e_work
e2e_install "$build"
slow_rename=$build/tests/e2e/quorvel_slow_rename.so
[ -f "$slow_rename" ] || { echo "missing $slow_rename: build the project first" >&2; exit 1; }
shared=$work/prefix/share/quorvel/sys

e2e_home
mkdir -p "$sys" "$work/old"

# The old contents, one file each in $work/old, copied over the user's files before every round.
printf '10\r\n3\r\n' >"$work/old/choices.txt"
if [ "$scenario" = quit ]; then
    # Sound off, so no audio output is needed and no message comes.
    printf '[GLOBAL]\r\nLanguage=en\r\nRange=4\r\n[SON]\r\nBouton=0\r\n' >"$work/old/multable.ini"
    saved=(multable.ini choices.txt)
else
    printf '[GLOBAL]\r\nLanguage=en\r\nRange=4\r\n[SON]\r\nBouton=1\r\n' >"$work/old/multable.ini"
    for name in Sound2.txt Sound3.txt Sound4.txt Sound5.txt SoundStr.txt; do cp "$shared/$name" "$work/old/"; done
    { printf 'appdir\\sound\\gone.wav\r\n'; tail -n +2 "$shared/Sound1.txt"; } >"$work/old/Sound1.txt"
    saved=(Sound1.txt)
fi
files=()
for path in "$work"/old/*; do files+=("$(basename "$path")"); done
# The names in the user's folder after a whole run; any other name after a kill is the temporary
# file of a save cut short.
whole_run_names=
leftovers() {
    local name
    while IFS= read -r name; do
        [ -z "$name" ] || [[ $'\n'"$whole_run_names"$'\n' == *$'\n'"$name"$'\n'* ]] || echo "$name"
    done < <(ls -A "$sys")
}
put_old_files() {
    local name
    [ -z "$whole_run_names" ] || leftovers | while IFS= read -r name; do rm -f "$sys/$name"; done
    for name in "${files[@]}"; do cp "$work/old/$name" "$sys/$name"; done
}

e2e_display

start_program() {
    LD_PRELOAD=$slow_rename "$work/prefix/bin/quorvel" >"$work/program.log" 2>&1 &
    program_pid=$!
}

# Waits for the start window and gives it the keyboard focus, which is on its Quit button.
focus_start_window() {
    local window
    window=$(timeout 60 xdotool search --all --sync --onlyvisible --pid "$program_pid" --name '^Quorvel$' | head -n 1) || true
    if [ -z "$window" ]; then
        echo "no window appeared; the program said:" >&2
        cat "$work/program.log" >&2
        exit 1
    fi
    xdotool windowfocus --sync "$window"
}

# The program's visible dialog window (a message box has the start window's title), if any.
shown_dialog() {
    local window
    for window in $(xdotool search --all --onlyvisible --pid "$program_pid" --name '.' 2>/dev/null); do
        if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

# Waits for the question of the start-up's check and gives it the focus; sets question.
question=
focus_question() {
    for _ in $(seq 600); do
        question=$(shown_dialog) && xdotool windowfocus --sync "$question" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "the question of the sequence check did not appear; the program said:" >&2
    cat "$work/program.log" >&2
    exit 1
}

# Waits until the question has gone and the start window's show step has ended: a window with
# its title shows (the start window, or the message that no audio device is there).
question_answered() {
    for _ in $(seq 600); do
        if ! xdotool search --all --onlyvisible --pid "$program_pid" --name '.' 2>/dev/null | grep -qx "$question"; then
            focus_start_window
            return 0
        fi
        sleep 0.1
    done
    echo "the question did not go" >&2
    exit 1
}

stop_program() {
    kill -9 "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}

# One whole save gives the new contents.
put_old_files
start_program
if [ "$scenario" = quit ]; then
    focus_start_window
    # The kills fall from before the key arrives to a while after the program has ended.
    started=$(date +%s%N)
    xdotool key Return
    wait "$program_pid" || { echo "the program ended with status $?" >&2; exit 1; }
    spread_ms=$((($(date +%s%N) - started) / 1000000 * 5 / 4 + 50))
    program_pid=
else
    # No keeps the file, through to the start window.
    focus_question
    xdotool key n
    question_answered
    if ! cmp -s "$work/old/Sound1.txt" "$sys/Sound1.txt"; then
        echo "the start-up changed Sound1.txt though the user said No:" >&2
        od -c "$sys/Sound1.txt" | head -n 20 >&2
        exit 1
    fi
    stop_program
    put_old_files
    start_program
    # Yes saves the sequence; the kills fall from the answer to a while after the save.
    focus_question
    started=$(date +%s%N)
    xdotool key y
    for _ in $(seq 600); do cmp -s "$work/old/Sound1.txt" "$sys/Sound1.txt" || break; sleep 0.01; done
    spread_ms=$((($(date +%s%N) - started) / 1000000 * 5 / 4 + 50))
    question_answered
    stop_program
fi
whole_run_names=$(ls -A "$sys")
mkdir -p "$work/new"
for name in "${files[@]}"; do cp "$sys/$name" "$work/new/$name"; done
for name in "${saved[@]}"; do
    if cmp -s "$work/old/$name" "$work/new/$name"; then
        echo "the save did not change $name: the kills would prove nothing; the program said:" >&2
        cat "$work/program.log" >&2
        exit 1
    fi
done
for name in "${files[@]}"; do
    if [[ " ${saved[*]} " != *" $name "* ]] && ! cmp -s "$work/old/$name" "$work/new/$name"; then
        echo "$name changed though nothing saves it here:" >&2
        od -c "$work/new/$name" | head -n 20 >&2
        exit 1
    fi
done

# Every complete content a file may show, as hex lines: old and new, and for the settings file
# the contents between.
as_hex() { od -An -v -tx1 "$1" | tr -d ' \n'; }
mkdir -p "$work/states"
for name in "${files[@]}"; do
    if [ "$name" = multable.ini ]; then
        python3 "$(dirname "$0")/ini_states.py" "$work/old/$name" "$work/new/$name" >"$work/states/$name"
    else
        printf '%s\n' "$(as_hex "$work/old/$name")" "$(as_hex "$work/new/$name")" >"$work/states/$name"
    fi
done

sleep_random_part_of_spread() {
    local delay_ms=$(((RANDOM * 32768 + RANDOM) % spread_ms))
    sleep "$((delay_ms / 1000)).$(printf '%03d' $((delay_ms % 1000)))"
}

status=0
declare -A kills=([before]=0 [inside]=0 [after]=0)
declare -A old new between partial
for name in "${files[@]}"; do old[$name]=0; new[$name]=0; between[$name]=0; partial[$name]=0; done
for round in $(seq "$rounds"); do
    put_old_files
    start_program
    if [ "$scenario" = quit ]; then
        # Return on Quit, and the kill somewhere from before the key is sent to after the save:
        # the save begins as soon as the key arrives, so a fifth of the kills come before it.
        focus_start_window
        delay_ms=$(((RANDOM * 32768 + RANDOM) % (spread_ms * 5 / 4)))
        if [ "$delay_ms" -ge "$spread_ms" ]; then
            kill -9 "$program_pid" 2>/dev/null || true
        else
            xdotool key Return &
            sleep "$((delay_ms / 1000)).$(printf '%03d' $((delay_ms % 1000)))"
            kill -9 "$program_pid" 2>/dev/null || true
            wait $! || true
        fi
    else
        focus_question
        xdotool key y
        sleep_random_part_of_spread
    fi
    stop_program
    # Where the kill fell: a temporary file left or a settings file between old and new is inside
    # the save; otherwise every saved file old is before it, every saved file new after it.
    moment=inside
    if [ -z "$(leftovers)" ]; then
        all_old=yes all_new=yes
        for name in "${saved[@]}"; do
            cmp -s "$work/old/$name" "$sys/$name" || all_old=no
            cmp -s "$work/new/$name" "$sys/$name" || all_new=no
        done
        [ "$all_old" = no ] || moment=before
        [ "$all_new" = no ] || moment=after
    fi
    kills[$moment]=$((kills[$moment] + 1))
    for name in "${files[@]}"; do
        if cmp -s "$work/old/$name" "$sys/$name"; then
            old[$name]=$((old[$name] + 1))
        elif cmp -s "$work/new/$name" "$sys/$name"; then
            new[$name]=$((new[$name] + 1))
        elif [ -f "$sys/$name" ] && grep -qxF "$(as_hex "$sys/$name")" "$work/states/$name"; then
            between[$name]=$((between[$name] + 1))
        else
            partial[$name]=$((partial[$name] + 1))
            echo "FAILED: round $round left $name not a complete content:" >&2
            od -c "$sys/$name" | head -n 20 >&2 || echo "(missing)" >&2
            status=1
        fi
    done
done
for name in "${saved[@]}"; do
    echo "$rounds kills: $name found ${old[$name]} times old, ${new[$name]} new, ${between[$name]} between, ${partial[$name]} partial or missing"
done
echo "kills before the save: ${kills[before]}, inside it: ${kills[inside]}, after it: ${kills[after]}"
for moment in before inside after; do
    if [ "${kills[$moment]}" -eq 0 ]; then
        echo "FAILED: no kill came $moment the save, so the run proves too little" >&2
        status=1
    fi
done
[ "$status" -ne 0 ] || echo "every file complete after every kill (${#files[@]} files checked each time)"
exit "$status"
