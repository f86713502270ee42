#!/usr/bin/env bash
# The installed Windows program, as its user meets it, under Wine: a silent
# install into a fresh Wine prefix, the main window under Xvfb, the command
# line's critique, export, verify-package, backup, restore and a PDF whose
# fonts are embedded, a package opened through its file type and the program
# closed from the keyboard, and an uninstall that leaves the user's data.
# Usage: smoke.sh INSTALLER
set -euo pipefail
installer=$(realpath "$1")
scripts=$(cd "$(dirname "$0")" && pwd)
source "${scripts}/wine-env.sh"
work=$(mktemp -d)
xvfb=
cleanup() {
    wine_stop
    [[ -n ${xvfb} ]] && kill "${xvfb}" 2>/dev/null
    rm -rf "${work}"
}
trap cleanup EXIT
fail() {
    echo "windows smoke: $*" >&2
    exit 1
}
step() { echo "windows smoke: $*"; }

# Nothing of the build's environment: the installed program brings what it needs.
unset WINEPATH WINEQT_QPA_FONTDIR WINEQT_QPA_PLATFORM
# The display first: Wine's background programs start with it.
exec 3>"${work}/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [[ -s ${work}/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "${work}/display")
export WINEPREFIX=${work}/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine_prefix "${WINEPREFIX}"
wine_services
drive=${WINEPREFIX}/drive_c

step "silent install"
wine "$(windows_path "${installer}")" /S
local_data=$(ls -d "${drive}"/users/*/AppData/Local | head -1)
install=
for folder in "${local_data}/Programs/qovinfc" "${drive}/Program Files/qovinfc"; do
    [[ -x ${folder}/bin/qovinfc.exe ]] && install=${folder}
done
[[ -n ${install} ]] || fail "qovinfc.exe is installed nowhere"
step "installed in ${install#"${drive}"/}"
for file in bin/qovinfc-cli.exe bin/platforms/qwindows.dll bin/platforms/qoffscreen.dll \
    bin/styles/qwindowsvistastyle.dll translations/qtbase_pt_BR.qm share/qovinfc/qovcom.ini \
    share/qovinfc/db/InfCadc.dat Uninstall.exe; do
    [[ -e ${install}/${file} ]] || fail "${file} is not installed"
done
find "${drive}" -path "*Start Menu*" -name "*.lnk" | grep -q "Morvandia" ||
    fail "no Start-menu entry"
wine reg query 'HKCU\Software\Classes\.pck' 2>/dev/null | grep -q qovinfc.pck ||
    wine reg query 'HKLM\Software\Classes\.pck' 2>/dev/null | grep -q qovinfc.pck ||
    fail ".pck is not associated with the program"

cli() { wine "${install}/bin/qovinfc-cli.exe" "$@" | tr -d '\r'; }
expect() { # STATUS COMMAND...: the command's exit status must be STATUS
    local want=$1 status=0
    shift
    "$@" >"${work}/out" 2>&1 || status=$?
    [[ ${status} == "${want}" ]] || { cat "${work}/out" >&2; fail "$* exited ${status}, not ${want}"; }
}
root=90123456
step "the command line on the user's store"
expect 0 cli --version
grep -q "^qovinfc-cli 1" "${work}/out" || fail "no version"
# One questionnaire of the import layout: 307 values, the company's root, unit and name.
printf '%s;0001;;Loja Teste%s\r\n' "${root}" "$(printf ';%.0s' $(seq 303))" >"${drive}/layout.csv"
expect 0 cli import-layout 'C:\layout.csv'
store=${local_data}/qovinfc/db
[[ -e ${store}/InfCadc.dat ]] || fail "the store was not laid out in %LOCALAPPDATA%\\qovinfc"
expect 0 cli critique "${root}"
grep -q "^ [0-9][0-9][0-9]: " "${work}/out" || fail "the critique lists no line"
# The store the Windows program encrypted opens with this machine's SQLCipher
# and the key: the questionnaire is taken as checked.
key=$(sed -n 's/^password=//p' "${install}/share/qovinfc/qovcom.ini" | tr -d '\r')
sqlcipher "${store}/InfCadc.dat" "PRAGMA key='${key}'; PRAGMA cipher_page_size=4096;
    UPDATE InfCadc SET MARCAERRO = NULL WHERE EMPRESA = '${root}';" >/dev/null ||
    fail "the store does not open with SQLCipher and the key"
mkdir -p "${drive}/Saida com espaco"
expect 0 cli export "${root}" 'C:\Saida com espaco'
package=$(ls "${drive}/Saida com espaco"/*.pck) || fail "export wrote no package"
expect 0 cli verify-package "C:\\Saida com espaco\\$(basename "${package}")"
expect 0 cli backup "${root}" 'C:\Saida com espaco'
archive=$(ls "${drive}/Saida com espaco"/Bkp*) || fail "backup wrote no archive"
expect 0 cli restore --overwrite "C:\\Saida com espaco\\$(basename "${archive}")"
expect 0 cli print --what questionnaire "${root}" 'C:\Saida com espaco\questionario.pdf'
fonts=$(pdffonts "${drive}/Saida com espaco/questionario.pdf" | tail -n +3)
[[ -n ${fonts} ]] || fail "the PDF has no fonts"
awk '$(NF-4) != "yes" { exit 1 }' <<<"${fonts}" || fail "the PDF does not embed its fonts: ${fonts}"
pdftotext "${drive}/Saida com espaco/questionario.pdf" - | grep -q "CNPJ Raiz : ${root}" ||
    fail "the PDF does not show the company's root"

step "the package opened from its file, as a double-click opens it"
# Through the file type the installer registered, as Explorer starts it.
wine start "C:\\Saida com espaco\\$(basename "${package}")" >/dev/null 2>&1
shown() { timeout 60 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1; }
main_window=$(shown "^Morvandia") && [[ -n ${main_window} ]] || fail "the main window was not shown"
contents=$(shown "^Pacote $(basename "${package}")") && [[ -n ${contents} ]] ||
    fail "the package's contents were not shown"
if command -v import >/dev/null; then
    sleep 2
    import -window root "$(dirname "${installer}")/smoke-main-window.png"
fi

step "closed from the keyboard"
running() { pgrep -f 'qovinfc\.exe' >/dev/null; }
xdotool windowfocus "${contents}"
sleep 0.5
xdotool key Escape
for _ in $(seq 40); do xdotool search --onlyvisible --name "^Pacote " >/dev/null || break; sleep 0.5; done
xdotool search --onlyvisible --name "^Pacote " >/dev/null && fail "Escape left the package's contents open"
xdotool windowfocus "${main_window}"
sleep 0.5
xdotool key alt+a
sleep 1
xdotool key s
for _ in $(seq 60); do running || break; sleep 0.5; done
running && fail "the program did not end after \"Sair\""

step "uninstall"
# Run where it lies, so that it ends with its work ("_?=" the folder).
wine "${install}/Uninstall.exe" /S "_?=$(winepath -w "${install}")"
[[ ! -e ${install}/bin/qovinfc.exe ]] || fail "the uninstaller left the program"
[[ -e ${store}/InfCadc.dat ]] || fail "the uninstaller removed the user's data"
step "passed"
