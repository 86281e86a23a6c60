#!/usr/bin/env bash
# End to end: the installed program writes worksheets from the command line, without a display
# and without a window, reading the user's files and writing neither.
#   worksheet_cli.sh <build folder>
set -euo pipefail

build=$(cd "$1" && pwd)
source "$(dirname "$0")/session.sh"
e2e_require cmake pdftotext
e2e_work
e2e_install "$build"
quorvel=$work/prefix/bin/quorvel

# A fresh home and no display at all.
e2e_home
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$work/out
mkdir -p "$out"

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# --help lists every option.
help=$("$quorvel" --help) || fail "--help ended with status $?"
for option in --worksheet --tables --operation --language --pdf --help; do
    grep -q -- "$option" <<<"$help" || fail "--help does not list $option"
done

# Without any user file: the grid comes out, and the user folder is not even created.
"$quorvel" --worksheet grid --language en --pdf "$out/grid.pdf" || fail "grid without user files: status $?"
[ -s "$out/grid.pdf" ] || fail "no grid.pdf"
[ ! -e "$XDG_DATA_HOME/quorvel" ] || fail "the user folder was created"
pdftotext "$out/grid.pdf" - | grep -q '144' || fail "grid.pdf lacks 144"

# Bad arguments: a clear message, status 2, no file.
bad() { # bad <what> <arguments...>
    local what=$1; shift
    local code=0
    "$quorvel" "$@" >"$work/stdout" 2>"$work/stderr" || code=$?
    [ "$code" -eq 2 ] || fail "$what: status $code, expected 2"
    [ -s "$work/stderr" ] || fail "$what: no message"
    [ -z "$(ls -A "$out/bad" 2>/dev/null)" ] || fail "$what: a file was left in $out/bad"
    rm -rf "$out/bad"
}
mkdir -p "$out/bad"
bad "unknown sheet" --worksheet everything --pdf "$out/bad/a.pdf"
bad "table 13" --worksheet random --tables 2,13 --pdf "$out/bad/a.pdf"
bad "table 0" --worksheet random --tables 0 --pdf "$out/bad/a.pdf"
bad "operation 4" --worksheet random --tables 2 --operation 4 --pdf "$out/bad/a.pdf"
bad "operation not a number" --worksheet random --tables 2 --operation two --pdf "$out/bad/a.pdf"
bad "unknown option" --worksheet grid --colour red --pdf "$out/bad/a.pdf"
bad "no --pdf" --worksheet grid
bad "--pdf without --worksheet" --pdf "$out/bad/a.pdf"
bad "unknown language" --worksheet grid --language xx --pdf "$out/bad/a.pdf"
bad "random sheet without tables" --worksheet random --pdf "$out/bad/a.pdf"
bad "folder that does not exist" --worksheet grid --pdf "$out/bad/missing/a.pdf"
grep -q "missing/a.pdf" "$work/stderr" || fail "the message does not name the path"
bad "weak sheet with tables" --worksheet weak --tables 2 --pdf "$out/bad/a.pdf"
bad "weak sheet without --pdf" --worksheet weak

# The weak-facts sheet without any stored answer: a clear message, status 1, no file, no history made.
code=0
"$quorvel" --worksheet weak --language en --pdf "$out/weak.pdf" 2>"$work/stderr" || code=$?
[ "$code" -eq 1 ] || fail "weak sheet without a history: status $code, expected 1"
grep -q "no answers are stored yet" "$work/stderr" || fail "weak sheet without a history: no clear message"
[ ! -e "$out/weak.pdf" ] || fail "weak sheet without a history: a file was written"
[ ! -e "$XDG_DATA_HOME/quorvel" ] || fail "weak sheet without a history: the user folder was created"

# A language whose operation list lacks the operation asked for.
opsel=$work/prefix/share/quorvel/sys/enOpSel.txt
cp "$opsel" "$work/enOpSel.txt"
printf 'Operator: Multiply\r\nOperator: Divide\r\n' >"$opsel"
bad "operation 3 beyond a two-line list" --worksheet random --tables 2 --operation 3 --language en --pdf "$out/bad/a.pdf"
grep -q -- "--operation 3" "$work/stderr" || fail "the message does not name --operation 3"
"$quorvel" --worksheet random --tables 2 --operation 1 --language en --pdf "$out/divide.pdf" \
    || fail "operation 1 of a two-line list: status $?"
cp "$work/enOpSel.txt" "$opsel"

# Without XDG_RUNTIME_DIR (cron, sudo, containers) only the program's own output comes out.
for options in "--version" "--help" "--worksheet grid --language en --pdf $out/quiet.pdf" "--colour"; do
    code=0
    env -u XDG_RUNTIME_DIR "$quorvel" $options >"$work/stdout" 2>"$work/stderr" || code=$?
    case $options in
    --colour) [ "$code" -eq 2 ] && grep -q "^quorvel: Unknown option 'colour'" "$work/stderr" \
        && ! grep -qv -e '^quorvel:' -e '^Usage:' -e '^Try ' "$work/stderr" || fail "$options: status $code, or other output:" "$(cat "$work/stderr")" ;;
    *) [ "$code" -eq 0 ] && [ ! -s "$work/stderr" ] || fail "$options: status $code, said: $(cat "$work/stderr")" ;;
    esac
done
grep -q '^Version: ' < <(env -u XDG_RUNTIME_DIR "$quorvel" --version) || fail "--version does not print the version line"

# With the user's files: what the options leave out comes from them, and neither is written.
sys=$XDG_DATA_HOME/quorvel/sys
mkdir -p "$sys"
printf '[GLOBAL]\r\nLanguage=en\r\nRange=4\r\nOperation=1\r\n[CALCULS]\r\nInversion=0\r\n' >"$sys/multable.ini"
printf '10\r\n3\r\n' >"$sys/choices.txt"
touch -d '2020-01-01' "$sys/multable.ini" "$sys/choices.txt"
before=$(cd "$XDG_DATA_HOME" && find . -exec stat -c '%n %s %Y' {} + | sort; md5sum quorvel/sys/*)

"$quorvel" --worksheet random --pdf "$out/random.pdf" || fail "random sheet: status $?"
text=$(pdftotext -layout "$out/random.pdf" -)
grep -q '3, 10 \*' <<<"$text" || fail "the comment does not list the saved tables 3, 10"
grep -q 'Smallest multiplier: 4' <<<"$text" || fail "the smallest multiplier is not the saved 4"
[ "$(grep -o '÷' <<<"$text" | wc -l)" -eq 72 ] || fail "the saved operation 1 (divide) did not give 72 divisions"

"$quorvel" --worksheet random --tables 5,2 --operation 0 --language fr --pdf "$out/random-fr.pdf" || fail "French sheet: status $?"
text=$(pdftotext -layout "$out/random-fr.pdf" -)
grep -q '2, 5 \*' <<<"$text" || fail "the comment does not list tables 2, 5"
[ "$(grep -o '____' <<<"$text" | wc -l)" -eq 72 ] || fail "not 72 exercises"
[ "$(grep -o ' x ' <<<"$text" | wc -l)" -eq 72 ] || fail "not 72 multiplications"

after=$(cd "$XDG_DATA_HOME" && find . -exec stat -c '%n %s %Y' {} + | sort; md5sum quorvel/sys/*)
[ "$before" = "$after" ] || { fail "the user's folder changed"; diff <(echo "$before") <(echo "$after") >&2 || true; }

# Qt's own options alone start the program as no options do: it runs until it is ended.
export HOME=$work/home-qt XDG_DATA_HOME=$work/home-qt/.local/share
for options in "-platform offscreen" "-platform offscreen -reverse" "--platform offscreen -style fusion"; do
    rm -rf "$HOME"
    code=0
    timeout 8 "$quorvel" $options >"$work/stdout" 2>"$work/stderr" || code=$?
    [ "$code" -eq 124 ] || fail "$options: ended with status $code instead of running: $(cat "$work/stderr")"
    [ -e "$XDG_DATA_HOME/quorvel/Sys/Multable.ini" ] || fail "$options: the start-up did not make the user's files"
done

[ "$status" -eq 0 ] && echo "the command line wrote the sheets, refused bad arguments and left the user's files alone"
exit "$status"
