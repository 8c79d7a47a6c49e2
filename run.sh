#!/usr/bin/env bash
# Builds the game into build/site/ and serves it.
#   ./run.sh            on this machine only
#   ./run.sh --lan      also to phones on the same network
#   ./run.sh --port N   on another port than 8080
#   ./run.sh --build    build only
set -euo pipefail
cd "$(dirname "$0")"
source Tools/common.sh

require_build_tools
build_site
[[ ${1-} == --build ]] || exec node Tools/serve.js "$@"
