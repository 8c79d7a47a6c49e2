#!/usr/bin/env bash
# Checks the formatting, then runs the native tests under the sanitizers and the browser tests against the real site.
#   ./test.sh                      everything
#   ./test.sh format [--fix]       only the formatting
#   ./test.sh tidy                 only clang-tidy and the direction of the includes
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

# Each folder's place in the house; a file may include only from its own place or one further down.
# Settings at the root of Scripts/ are a constant table like the stores'. Tests sit above everything.
check_includes() {
  sources '*.h' '*.cpp' | xargs awk '
    function place(path) {
      if (path ~ /^Tests\//) return 0
      if (path ~ /^Platform\//) return 1
      if (path ~ /^Scene\//) return 2
      if (path ~ /^Scripts\/(Managers|Ads|Items)\//) return 3
      if (path ~ /^Scripts\/(Datas\/|[^\/]*$)/) return 4
      if (path ~ /^Services\//) return 5
      if (path ~ /^Engine\//) return 6
      return -1
    }
    match($0, /^[ \t]*#[ \t]*include[ \t]*"[^"]*"/) {
      header = $0
      sub(/^[^"]*"/, "", header)
      sub(/".*/, "", header)
      if (place(header) < 0 || place(FILENAME) < 0 || place(header) < place(FILENAME)) {
        printf "%s:%d: includes %s, from higher up the house\n", FILENAME, FNR, header
        failed = 1
      }
    }
    END { exit failed }'
}

check_tidy() {
  check_includes
  # A configuration that fails to parse would quietly fall back to the default checks.
  if clang-tidy --dump-config 2>&1 >/dev/null | grep -i error; then return 1; fi
  build native --target tests >/dev/null
  grep -o '"file": "[^"]*"' build/native/compile_commands.json | cut -d'"' -f4 |
    xargs -P "$(nproc)" -n 1 clang-tidy -p build/native --quiet 2> >(grep -v ' generated\.$' >&2)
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
  all) check_format; check_tidy; check_native; check_browser ;;
  format | tidy | native | browser | long | bench) "check_$1" "${@:2}" ;;
  *) sed -n 's/^#   //p' "$0" >&2; exit 2 ;;
esac
