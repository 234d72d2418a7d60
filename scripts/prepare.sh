# Shared by ./play and ./test, which source it from the project's root.

install_missing_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -v '^#' scripts/packages.txt)
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [ -d build ] || echo "This is not Debian. Install your system's equivalents of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_into FOLDER TARGETS [CMAKE_OPTION...]
build_into() {
    local folder=$1 targets=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja "$@"
    # shellcheck disable=SC2086
    cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target $targets
}
