# Shared by the project's commands, which source it from the project's root.

# Installs what is missing on Debian, and elsewhere names it.
# Each argument is "package:probe", the probe being a command, or a file that the package brings.
require() {
  local entry probe missing=()
  for entry in "$@"; do
    probe=${entry#*:}
    [[ -e $probe || -e ${probe/#\/usr/\/usr\/local} ]] || command -v "$probe" >/dev/null || missing+=("${entry%%:*}")
  done
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "Please install your system's equivalent of these Debian packages: ${missing[*]}" >&2
    return 1
  fi
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

require_build_tools() {
  require cmake:cmake ninja-build:ninja ccache:ccache emscripten:em++ nodejs:node npm:npm \
    libfmt-dev:/usr/include/fmt libutfcpp-dev:/usr/include/utf8cpp \
    libcereal-dev:/usr/include/cereal libxxhash-dev:/usr/include/xxhash.h
  if ! cmp -s package-lock.json node_modules/.installed; then
    npm ci --no-audit --no-fund
    cp package-lock.json node_modules/.installed
  fi
}

require_test_tools() {
  require_build_tools
  require g++:g++ git:git clang-format:clang-format clang-tidy:clang-tidy chromium:chromium \
    libgtest-dev:/usr/include/gtest libgmock-dev:/usr/include/gmock libbenchmark-dev:/usr/include/benchmark \
    fonts-noto-cjk:/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc
}

# Builds one of the presets in CMakePresets.json; further arguments go to the build.
build() {
  local preset=$1 configure=(cmake)
  shift
  [[ $preset == web* ]] && configure=(emcmake cmake)
  [[ build/$preset/build.ninja -nt CMakePresets.json ]] || "${configure[@]}" --preset "$preset" >/dev/null
  cmake --build --preset "$preset" "$@"
}

build_site() {
  build web
  node Tools/assemble-site.js
}
