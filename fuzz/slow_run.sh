#!/bin/sh
# The slow run: every fuzz target on inputs up to 1 MB (libFuzzer's default stops at 4 KB, where
# an element with 100 000 attributes or a 10 000-deep nesting can never be written). Not part of
# CI: it takes SECONDS (default 600) per target, one after the other.
#   fuzz/slow_run.sh [BUILD_DIR]     BUILD_DIR holds the libFuzzer build (default build-fuzz)
# Each target starts from its committed corpus; what it finds goes to a scratch folder, so the
# committed corpus stays small. An input that crashes, or takes over TIMEOUT seconds (default
# 10), is written to ARTIFACTS (default a scratch folder, named at the end) and fails the run.
set -u
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${SECONDS_PER_TARGET:-600}
timeout=${TIMEOUT:-10}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/mirutana-slow-fuzz.XXXXXX")
artifacts=${ARTIFACTS:-$scratch/artifacts}
mkdir -p "$artifacts"
status=0
for target in config catalogues save; do
  program="$build/fuzz/fuzz_$target"
  if [ ! -x "$program" ]; then
    echo "no $program: build it first (see fuzz/README.md)" >&2
    exit 2
  fi
  mkdir -p "$scratch/$target"
  echo "== fuzz_$target: ${seconds} s, inputs up to 1 MB"
  # len_control=0 tries long inputs at once instead of growing towards them slowly.
  if ! nice "$program" -max_len=1048576 -len_control=0 -max_total_time="$seconds" \
      -timeout="$timeout" -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$target-" "$scratch/$target" "fuzz/corpus/$target"; then
    status=1
  fi
done
echo "inputs found: $scratch/<target>; crashes and slow inputs: $artifacts"
exit $status
