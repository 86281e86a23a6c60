#!/bin/bash
# The installed program and a class database on a PostgreSQL server of the script's own:
# --class-init twice, a database of another schema version, and the teacher's --class-report.
#   class_server.sh <build folder>
set -euo pipefail
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/postgres.sh"
build=$1
e2e_require pdftotext python3 setpriv
e2e_work
e2e_install "$build"
e2e_home
e2e_postgres
quorvel=$work/prefix/bin/quorvel
fail() { echo "FAIL: $*" >&2; exit 1; }

pg_sql postgres quorvel_admin "CREATE DATABASE class4b"
admin=$(pg_uri quorvel_admin class4b)
out=$("$quorvel" --class-init "$admin") || fail "class-init: status $?"
[[ $out == *"is prepared (schema version 1)"* ]] || fail "class-init said: $out"
out=$("$quorvel" --class-init "$admin") || fail "class-init again: status $?"
[[ $out == *"already prepared"* ]] || fail "class-init again said: $out"

pg_sql class4b quorvel_admin "CREATE ROLE anna LOGIN IN ROLE quorvel_child; CREATE ROLE lee LOGIN IN ROLE quorvel_teacher"
pg_sql class4b anna "INSERT INTO quorvel.answers (uid, learner, moment, table_no, multiplier, operation, crossed,
    replayed, verdict, answer, thinking_ms) SELECT md5(n::text), 'Anna', n, 6, 7, 0, false, false, 1, '41', 900
    FROM generate_series(1, 3) n"
status=0
"$quorvel" --class-report --class-server "$(pg_uri lee class4b)" --language fr --pdf "$work/class.pdf" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "class-report: status $status: $(cat "$work/err")"
text=$(pdftotext "$work/class.pdf" -)
[[ $text == *"Bilan de la classe"* && $text == *"Anna"* && $text == *"7 x 6 = 42 : manqué 3 fois par 1 élèves"* ]] \
    || fail "the report reads: $text"

pg_sql class4b quorvel_admin "UPDATE quorvel.class_schema SET version = 2"
status=0
"$quorvel" --class-init "$admin" >/dev/null 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "class-init on version 2: status $status"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "more than one line: $(cat "$work/err")"
grep -q "has schema version 2, and this program uses version 1" "$work/err" || fail "class-init said: $(cat "$work/err")"
echo "class server: OK"
