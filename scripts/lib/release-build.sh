# shellcheck shell=bash
# Sourced by the scripts that build a release of the program (run, screenshot, soak, package, web,
# bench), so that all of them configure and build it the same way.
#
#   release_build BUILD_DIR [--quiet] [--target TARGET]... [CMAKE_OPTION]...
#
# configures BUILD_DIR as a Release build without the tests, with the options given, and builds
# the targets named (everything without one) on all cores, or on JOBS of them. The build's
# progress goes to stderr (nowhere with --quiet), so that a script's stdout stays its own; errors
# always show.

_release_build_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

release_build() {
  local build=$1 quiet=0 targets=() options=()
  shift
  while (($#)); do
    case $1 in
      --quiet) quiet=1; shift ;;
      --target) targets+=(--target "$2"); shift 2 ;;
      *) options+=("$1"); shift ;;
    esac
  done
  fresh_if_other_generator "$build"
  cmake -S "$_release_build_root" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DAERIS_TESTS=OFF "${options[@]}" >/dev/null
  if ((quiet)); then
    cmake --build "$build" --parallel "${JOBS:-$(nproc)}" "${targets[@]}" >/dev/null
  else
    cmake --build "$build" --parallel "${JOBS:-$(nproc)}" "${targets[@]}" >&2
  fi
}

# fresh_if_other_generator BUILD_DIR: a build tree that another generator made is started afresh;
# nothing beyond what scripts/install-deps installs is needed.
fresh_if_other_generator() {
  if [ -f "$1/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Unix Makefiles' "$1/CMakeCache.txt"; then
    rm -rf "$1/CMakeCache.txt" "$1/CMakeFiles"
  fi
}
