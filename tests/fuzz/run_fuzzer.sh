#!/usr/bin/env bash
# Runs one fuzzer for FUZZ_SECONDS (60 unless set) with a scratch corpus, started from the seed
# inputs where the folder of seeds exists. A crash, a sanitizer report or a failed check inside
# the fuzzer ends it with a non-zero code.
#   run_fuzzer.sh PATH_TO_FUZZER SEED_FOLDER
set -euo pipefail
fuzzer=$(realpath "$1")
seeds=()
[ -d "$2" ] && seeds=("$2")
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cd "$corpus"
# An input that fails is kept beside the fuzzer, as crash-<hash>, to reproduce the fault.
"$fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" -print_final_stats=1 \
  -artifact_prefix="$(dirname "$fuzzer")/" . "${seeds[@]}" 2>"$corpus/log" || {
  status=$?
  cat "$corpus/log" >&2
  exit "$status"
}
tail -n 5 "$corpus/log"
