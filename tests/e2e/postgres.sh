# Sourced after session.sh by the scripts that need a PostgreSQL server of their own: a cluster
# made by initdb in the work folder, run by the postgres account when the script runs as root,
# reached only through a unix socket in that folder; local roles log in without a password.
#   e2e_postgres              starts it (exits 77, skipped, when PostgreSQL 15 is not installed);
#                             sets pg_socket and pg_port; stopped at exit
#   pg_uri <role> <database>  the server's libpq address for that role and database
#   pg_sql <database> <role> <sql>   runs SQL through psql, rows on stdout, fields split by |
pg_bin=/usr/lib/postgresql/15/bin
pg_pid=
pg_socket=
pg_port=

pg_as_server() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid="$(id -u postgres)" --regid="$(id -g postgres)" --clear-groups -- "$@"
    else
        "$@"
    fi
}

e2e_postgres() {
    [ -x "$pg_bin/initdb" ] || { echo "skipped: PostgreSQL 15 is not installed ($pg_bin/initdb; Debian's postgresql-15)"; exit 77; }
    local root=$work/pg
    pg_socket=$root/socket
    mkdir -p "$pg_socket"
    [ "$(id -u)" -ne 0 ] || chown -R postgres:postgres "$root"
    chmod 755 "$work"
    pg_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    pg_as_server "$pg_bin/initdb" -D "$root/data" -U quorvel_admin --auth=trust -E UTF8 --locale=C.UTF-8 --no-sync \
        >"$root/initdb.log" 2>&1 || { cat "$root/initdb.log" >&2; return 1; }
    # Started here rather than through pg_as_server, so that $! is the server itself.
    local as_server=()
    [ "$(id -u)" -ne 0 ] || as_server=(setpriv --reuid="$(id -u postgres)" --regid="$(id -g postgres)" --clear-groups --)
    "${as_server[@]}" "$pg_bin/postgres" -D "$root/data" -p "$pg_port" -c listen_addresses= \
        -c unix_socket_directories="$pg_socket" -c fsync=off -c shared_buffers=16MB >"$root/server.log" 2>&1 &
    pg_pid=$!
    # SIGTERM: a background job of a script ignores SIGINT. No session is left by then.
    e2e_on_exit 'kill -TERM "$pg_pid" 2>/dev/null; wait "$pg_pid" 2>/dev/null'
    for _ in $(seq 150); do
        "$pg_bin/pg_isready" -q -h "$pg_socket" -p "$pg_port" && return 0
        sleep 0.2
    done
    echo "the PostgreSQL server did not start:" >&2
    cat "$root/server.log" >&2
    return 1
}

pg_uri() {
    local socket
    socket=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$pg_socket")
    echo "postgresql://$1@/$2?host=$socket&port=$pg_port"
}

pg_sql() {
    env -u PGHOST -u PGPORT -u PGUSER -u PGDATABASE \
        "$pg_bin/psql" -X -A -t -q -v ON_ERROR_STOP=1 -h "$pg_socket" -p "$pg_port" -U "$2" -d "$1" -c "$3"
}
