# Debian's source packages the Windows build is made from, fetched through a
# sources list of our own so that the system's apt configuration stays as it is.
# Sourced by windows.sh; sets WIN_SOURCE_APT (apt options) and WIN_VERSIONS_KEY.

WIN_SOURCE_PACKAGES=(qt6-base openssl libzip sqlcipher googletest)
WIN_APT_STATE=${WIN_CACHE_ROOT}/apt
mkdir -p "${WIN_APT_STATE}/lists/partial" "${WIN_APT_STATE}/sources.list.d"

# The same archives the system installs from, as deb-src entries.
write_source_list() {
    local list=${WIN_APT_STATE}/sources.list.d/windows-src.sources
    : >"${list}.new"
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -e ${file} ]] || continue
        sed -n 's/^Types:.*/Types: deb-src/;/^Types:\|^URIs:\|^Suites:\|^Components:\|^Signed-By:\|^$/p' \
            "${file}" >>"${list}.new"
        echo >>"${list}.new"
    done
    if [[ -e /etc/apt/sources.list ]]; then
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
            >"${WIN_APT_STATE}/sources.list.d/windows-src.list" || true
    fi
    mv "${list}.new" "${list}"
}

WIN_SOURCE_APT=(-o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::Etc::SourceParts=${WIN_APT_STATE}/sources.list.d"
    -o "Dir::State::Lists=${WIN_APT_STATE}/lists"
    -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")

write_source_list
apt-get "${WIN_SOURCE_APT[@]}" -qq update

# The source packages' versions (their .dsc names), the compiler's and the
# dependency scripts' own text: any change builds the dependencies afresh.
WIN_VERSIONS_KEY=$({
    for package in "${WIN_SOURCE_PACKAGES[@]}"; do
        apt-get "${WIN_SOURCE_APT[@]}" source --print-uris "${package}" | grep -o "[^/ ']*\.dsc" | head -1
    done
    x86_64-w64-mingw32-g++-posix --version | head -1
    cat "${WIN_SCRIPTS}/dependencies.sh" "${WIN_SCRIPTS}/toolchain.cmake"
} | sha256sum | cut -c1-16)
