# The Debian 12 packages that ./play and ./check need, and the installing of those that are missing.

game_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-layouts qml6-module-qtquick-window
    fonts-lxgw-wenkai ca-certificates
    libfmt-dev nlohmann-json3-dev zlib1g-dev libsqlite3-dev libboost1.81-dev libsodium-dev libssl-dev
    libicu-dev
)

check_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev clang-format clang-tidy ccache mold
    openssl python3 xvfb xauth xdotool
)

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. If the build fails, install your system's counterparts of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
