# The environment in which programs built for Windows run under Wine. Sourced.

# A path of this machine as Wine's Z: drive names it.
windows_path() {
    local path=${1//\//\\}
    printf 'Z:%s' "${path}"
}

# wine_environment WINEPREFIX DEPS RUNTIME: a quiet 64-bit Wine whose programs
# find the mended threads runtime first, then the cross-built libraries and the
# MinGW runtime. Plain QT_* variables do not
# reach Qt inside Wine; WINEQT_* ones arrive without the prefix.
wine_environment() {
    export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    local runtime
    runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
    WINEPATH="$(windows_path "$3");$(windows_path "$2/bin");$(windows_path /usr/x86_64-w64-mingw32/lib);$(windows_path "${runtime}")"
    export WINEPATH
    wine_prefix "${WINEPREFIX}"
    wine_services
    # The offscreen platform of the tests and build tools reads this folder's fonts.
    export WINEQT_QPA_FONTDIR='C:\windows\Fonts'
}

# wine_prefix WINEPREFIX: made when missing, with fonts in its Windows fonts
# folder as a Windows machine has (Wine's own fonts are not files there).
wine_prefix() {
    if [[ ! -d $1/drive_c/windows ]]; then
        WINEPREFIX=$1 wine wineboot --init >/dev/null 2>&1
        WINEPREFIX=$1 wineserver --wait
    fi
    cp -n /usr/share/fonts/truetype/dejavu/*.ttf "$1/drive_c/windows/Fonts/"
}

# Wine's server and its background programs, started once with no terminal
# or pipe of ours: started by the first program of a build step or a test,
# they would hold that program's output pipe open, and Ninja or CTest would
# wait for it as if the program still ran. wine_stop ends them.
wine_services() {
    wineserver --persistent
    wine wineboot </dev/null >/dev/null 2>&1
}

wine_stop() {
    wineserver --kill 2>/dev/null || true
}
