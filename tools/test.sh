#!/usr/bin/env bash
# The test command: set-up, configure, build, every test, then each fuzz target for a
# short while. Run from anywhere: bash tools/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

# One style: every C++ file as clang-format (.clang-format) writes it.
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWERROR="${WERROR:-OFF}"
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600

# The readers of outside data, each fuzzed for about 20 seconds from its seed corpus.
cmake -S . -B build-fuzz -G Ninja -DFUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DWERROR="${WERROR:-OFF}"
targets=$(sed -n 's/^add_fuzz_target(\([a-z_]*\).*/\1/p' fuzz/*.cmake)
cmake --build build-fuzz -j "$jobs" --target $targets
for target in $targets; do
  corpus=$(mktemp -d)
  cp -r "fuzz/corpus/$target/." "$corpus/" 2>/dev/null || true
  echo "fuzzing $target"
  (cd "$(mktemp -d)" && "$OLDPWD/build-fuzz/fuzz/$target" -max_total_time=20 -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 "$corpus" 2>&1 | tail -n 12)
  rm -rf "$corpus"
done
echo "fuzzing: all targets ran without a finding"
