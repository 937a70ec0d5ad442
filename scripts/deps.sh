# Sourced by scripts/run and scripts/test: installs the Debian packages the build needs.
VORNA_PACKAGES=(
    cmake ninja-build g++ ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-httpserver-dev qt6-websockets-dev qt6-charts-dev qt6-pdf-dev
    qt6-svg-dev qt6-multimedia-dev qtkeychain-qt6-dev lld libqt6opengl6-dev libgl-dev libxkbcommon-dev libqt6svg6 qt6-qpa-plugins
    fonts-dejavu-core fonts-lohit-deva
    clang-format-14
    gstreamer1.0-plugins-base
)
# The AddressSanitizer and UndefinedBehaviorSanitizer runtimes, for scripts/sanitize.
VORNA_SANITIZE_PACKAGES=(libasan8 libubsan1)

# Installs what the build needs, and the further packages named as arguments.
vorna_install_deps() {
    local missing=()
    for p in "${VORNA_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -q
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

vorna_jobs() {
    nproc 2>/dev/null || echo 2
}
