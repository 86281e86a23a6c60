# Sourced by the end-to-end scripts: the set-up and clean-up they share.
#   e2e_require <tool>...      stops with a message naming the first missing tool
#   e2e_work                   makes the work folder $work; everything below is cleared at exit
#   e2e_install <build> [prefix]   installs the build folder into prefix (default $work/prefix)
#   e2e_home [folder]          a fresh home in folder/home (default $work/home) with its XDG
#                              folders; sets sys, the user's sys folder, without making it
#   e2e_display                starts Xvfb on a free display and points Qt there
#   e2e_sound                  starts a private PulseAudio server with a null sink
#   e2e_on_exit <command>      one more clean-up step, run before the shared ones
# At exit: the program ($program_pid, when set) is killed, then the script's own steps run, then
# the sound server and Xvfb stop and the work folder goes; the script's exit status stays.
e2e_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)
source "$e2e_tools/xvfb.sh"
source "$e2e_tools/pulse.sh"

work=
e2e_root=
xvfb_pid=
program_pid=
e2e_exit_steps=()

e2e_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool (tools/setup test installs it)" >&2; exit 1; }
    done
}

e2e_on_exit() { e2e_exit_steps+=("$1"); }

e2e_cleanup() {
    local status=$? step
    if [ -n "$program_pid" ]; then kill -9 "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null || true; fi
    for step in "${e2e_exit_steps[@]}"; do eval "$step" || true; done
    stop_null_sink
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; fi
    if [ -n "$e2e_root" ]; then
        chmod -R u+w "$e2e_root" 2>/dev/null || true
        rm -rf "$e2e_root"
    fi
    exit "$status"
}

e2e_work() {
    work=$(mktemp -d)
    e2e_root=$work # a script may point work elsewhere inside it
    trap e2e_cleanup EXIT
}

e2e_install() {
    cmake --install "$1" --prefix "${2:-$work/prefix}" >/dev/null
}

e2e_home() {
    export HOME=${1:-$work}/home
    export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
    export XDG_RUNTIME_DIR=${1:-$work}/runtime
    sys=$XDG_DATA_HOME/quorvel/sys
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

e2e_display() {
    start_xvfb "$work"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
}

e2e_sound() { start_null_sink "$work"; }
