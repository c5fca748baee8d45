#!/bin/sh
# The project configures with its default options on a machine without Google Benchmark: the
# benchmarks are left out, with a note saying so.
#   check_configure.sh CMAKE SOURCE_DIR
cmake=$1 source=$2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
if ! "$cmake" -S "$source" -B "$work/build" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    >"$work/configure.log" 2>&1; then
  cat "$work/configure.log"
  echo "FAIL: cmake -S . -B build without Google Benchmark"
  exit 1
fi
grep -q "Google Benchmark not found" "$work/configure.log" || {
  cat "$work/configure.log"; echo "FAIL: no note that the benchmarks are left out"; exit 1; }
