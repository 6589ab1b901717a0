# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: install what is missing, then build.
# Sourced, not run; expects the repository root as the working directory.

VYX_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-serialport-dev qt6-svg-dev libqt6network6 libqt6serialport6 libfontconfig-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation2
    xvfb xauth xdotool
    dbus-daemon at-spi2-core python3-dbus
    python3
    help2man dpkg-dev desktop-file-utils lintian appstream groff-base
)
# Only scripts/sanitize and scripts/fuzz need these.
VYX_SANITIZE_PACKAGES=(libasan8 libubsan1)
VYX_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

vyx_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "error: '$*' needs root; run as root or install sudo" >&2
        return 1
    fi
}

# Installs the packages of VYX_PACKAGES and the ones given that are missing.
vyx_install_missing() {
    local missing=()
    local pkg
    for pkg in "${VYX_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    vyx_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    vyx_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Installs what debian/control's Build-Depends names and is missing, for
# scripts/package.
vyx_install_build_depends() {
    if dpkg-checkbuilddeps >/dev/null 2>&1; then
        return 0
    fi
    echo "Installing the package's missing build dependencies"
    vyx_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    vyx_as_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends ./
}

# The ordinary build has the Debian package's flags (debian/rules): Debian's
# hardening (fortify, stack protector, relro, bindnow; PIE is the compiler's
# default).
vyx_build() {
    local flags
    flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)
    (
        eval "$flags"
        export CXXFLAGS="$CPPFLAGS $CXXFLAGS" LDFLAGS
        vyx_build_in build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    )
}

# vyx_build_in DIR [CMAKE OPTIONS...]: configures and builds in DIR.
vyx_build_in() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j"$(nproc)"
}
