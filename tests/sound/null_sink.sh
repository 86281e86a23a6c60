#!/usr/bin/env bash
# Runs the player tests that need a PulseAudio server against a private null sink.
#   null_sink.sh <test program>
set -euo pipefail

program=$1
source "$(dirname "$0")/../e2e/session.sh"
e2e_require pulseaudio pactl
e2e_work
e2e_home
e2e_sound
QUORVEL_NULL_SINK=1 "$program" --gtest_filter='NullSink.*'
