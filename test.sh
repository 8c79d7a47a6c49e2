#!/usr/bin/env bash
# Checks the formatting, then runs the native tests under the sanitizers and the browser tests against the real site.
#   ./test.sh                      everything
#   ./test.sh format [--fix]       only the formatting
#   ./test.sh native [PATTERN]     only the native tests, or those whose names match, as in 'Granary*'
#   ./test.sh browser [ARGUMENTS]  only the browser tests; the arguments go to Playwright
#   ./test.sh long                 five million random actions and 200,000 damaged slots, on every core
#   ./test.sh bench                times the largest game, natively and in a slowed browser
# The browser tests leave their screenshots in build/screenshots/.
set -euo pipefail
cd "$(dirname "$0")"
source Tools/common.sh

sources() { git ls-files --cached --others --exclude-standard "$@" | while read -r file; do [[ ! -e $file ]] || echo "$file"; done; }

check_format() {
  local clang_format=(--dry-run --Werror) prettier=(--check)
  [[ ${1-} == --fix ]] && clang_format=(-i) prettier=(--write)
  sources '*.h' '*.cpp' | xargs clang-format "${clang_format[@]}"
  sources '*.js' '*.css' '*.html' | xargs npx prettier --log-level warn "${prettier[@]}"
}

check_native() {
  build native --target tests
  build/native/Tests/tests --gtest_brief=1 --gtest_filter="${1-*}"
}

check_long() {
  build native --target tests
  local shards
  shards=$(nproc)
  seq 0 $((shards - 1)) | QUORVANE_LONG=1 GTEST_TOTAL_SHARDS=$shards xargs -P "$shards" -I{} \
    env GTEST_SHARD_INDEX={} build/native/Tests/tests --gtest_brief=1 --gtest_filter='Stress/*'
}

check_browser() {
  build_site
  build native --target write_saves
  build/native/Tests/write_saves build/saves
  local playwright=(npx playwright test --config Tests/Browser/playwright.config.js "$@")
  if [[ $("${playwright[@]}" --list) == *sign-in.test.js* ]]; then
    build web --target quorvane_gated
    node Tools/assemble-site.js build/web/Platform/Web/Gated build/site-gated
  fi
  "${playwright[@]}"
}

check_bench() {
  build_site
  build optimised --target benchmarks write_saves
  build/optimised/Tests/write_saves build/saves
  build/optimised/Tests/benchmarks
  node Tests/Benchmark/browser.js
}

require_test_tools
case ${1-all} in
  all) check_format; check_native; check_browser ;;
  format | native | browser | long | bench) "check_$1" "${@:2}" ;;
  *) sed -n 's/^#   //p' "$0" >&2; exit 2 ;;
esac
