# Shared by the run and test scripts: install what is missing, build, and
# bring up a virtual display.
set -euo pipefail

TALVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
TALVO_BUILD=${TALVO_BUILD:-$TALVO_ROOT/build}

TALVO_PACKAGES=(
    # build
    cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libcups2-dev libgif-dev zlib1g-dev
    # the window's faces
    fonts-liberation fonts-dejavu-core
    # a display, printing, and reading print jobs back
    xvfb xauth x11-utils xdotool libx11-dev imagemagick cups cups-client cups-bsd poppler-utils
    # fuzzing
    clang libclang-rt-14-dev
)

talvo_install_missing() {
    local missing=() package
    for package in "${TALVO_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# Configures and builds; arguments name the targets to build (all without any).
talvo_build() {
    cmake -S "$TALVO_ROOT" -B "$TALVO_BUILD" -G Ninja -DTALVO_BUILD_TESTS=ON >/dev/null
    cmake --build "$TALVO_BUILD" ${1:+--target "$@"}
}

# Starts Xvfb on a display number it picks itself (so two scripts starting at
# once never collide) and exports DISPLAY; it stops when the script ends.
talvo_start_virtual_display() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    TALVO_XVFB_PID=$!
    trap 'kill "$TALVO_XVFB_PID" 2>/dev/null || true' EXIT
    # Xvfb writes the number once it accepts clients.
    local tries=0
    until [ -s "$number_file" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 300 ] || ! kill -0 "$TALVO_XVFB_PID" 2>/dev/null; then
            echo "Xvfb did not start" >&2
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$number_file")"
    rm -f "$number_file"
}

talvo_display_reachable() {
    [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1
}
