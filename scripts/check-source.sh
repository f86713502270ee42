#!/usr/bin/env bash
# Checks the tree against the project's own rules before anything is built:
# every source file as .clang-format writes it, every quoted include naming a
# library the including one may use, and a folder only the folders below it.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

mapfile -t sources < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
    'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'tools/*.cpp' 'tools/*.h')
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/tmp/qov-format.log; then
    grep -E '^[^ ].*: (error|warning):' /tmp/qov-format.log | cut -d: -f1 | sort -u |
        sed 's/^/not formatted: /'
    echo "Format with: clang-format -i FILE (the style is .clang-format)" >&2
    status=1
fi

# Which libraries a folder of src/ may include from; each names its headers from src/.
declare -A allowed=(
    [formats]="formats"
    [core]="formats core"
    [print]="formats core print"
    [ui]="formats core print ui"
    [cli]="formats core print cli"
    [app]="formats core print ui"
)
for library in "${!allowed[@]}"; do
    pattern="$(echo "${allowed[$library]}" | sed 's/ /|/g')"
    while IFS= read -r hit; do
        echo "include outside what src/$library may use: $hit"
        status=1
    done < <(grep -rnE '^#include "' "src/$library" --include='*.cpp' --include='*.h' |
        grep -vE "#include \"($pattern)/" | grep -vE '#include "[A-Za-z0-9_]+\.moc"' || true)
done
# Which folders of its own library each folder may include from (a folder not
# named here belongs to the one above it). The map has no cycle, so neither has
# the tree: a new folder, or a new edge, is added here first.
folder_map=$(
    cat <<'MAP'
formats/common:
formats/table: formats/common
formats/archive: formats/common
formats/layout: formats/common
formats/package: formats/common
core/app:
core/store/sql: core/app
core/store/repair: core/store/sql
core/store/door: core/app core/store/sql core/store/repair
core/store/reference: core/app core/store/sql core/store/door
core/repair: core/app core/store/sql core/store/repair core/store/door
core/questionnaire: core/app core/store/sql core/store/reference
core/session: core/app core/store/sql core/store/door core/questionnaire
core/history: core/store/door core/questionnaire core/session
core/critique: core/app core/store/sql core/store/door core/store/reference core/questionnaire core/session
core/company: core/app core/store/door core/session core/critique
core/backup: core/app core/store/door core/store/reference core/questionnaire core/session
core/layoutimport: core/app core/store/door core/store/reference core/questionnaire core/session
core/delivery: core/app core/store/door core/session core/company
core/printing: core/app core/store/door core/store/reference core/questionnaire core/history
ui/widgets:
ui/critique: ui/widgets
ui/questionnaire: ui/widgets ui/critique
ui/app: ui/widgets ui/critique ui/questionnaire
ui/company: ui/widgets ui/questionnaire ui/app
ui/backup: ui/widgets ui/questionnaire ui/app ui/company
ui/delivery: ui/widgets ui/questionnaire ui/app
ui/layoutimport: ui/widgets ui/app
ui/printing: ui/critique ui/app
ui/history: ui/questionnaire ui/app ui/printing
ui/store: ui/app
ui/program: ui/app ui/backup ui/company ui/delivery ui/history ui/layoutimport ui/printing ui/store
MAP
)
if ! awk -F': *' '{n = split($2, to, " "); for (i = 1; i <= n; i++) print to[i], $1}' \
    <<<"$folder_map" | tsort >/dev/null 2>/tmp/qov-folders.log; then
    echo "the folder map has a cycle through: $(grep -v 'input contains a loop' /tmp/qov-folders.log |
        sed 's/^tsort: //' | sort -u | paste -sd ' ')"
    status=1
fi
while IFS= read -r hit; do
    echo "$hit"
    status=1
done < <(grep -rHE '^#include "(formats|core|ui)/' src/formats src/core src/ui \
    --include='*.cpp' --include='*.h' |
    awk -v map="$folder_map" '
        function folder(path) {
            while (path != "" && !(path in uses)) {
                if (path !~ /\//) return ""
                sub(/\/[^\/]*$/, "", path)
            }
            return path
        }
        BEGIN {
            n = split(map, lines, "\n")
            for (i = 1; i <= n; i++) {
                split(lines[i], parts, ": *")
                uses[parts[1]] = " " parts[2] " "
            }
        }
        {
            file = $0; sub(/:.*/, "", file)
            header = $0; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
            dir = file; sub(/^src\//, "", dir); sub(/\/[^\/]*$/, "", dir)
            from = folder(dir)
            if (from == "") { print "a folder not in the folder map: " file; next }
            target = header; sub(/\/[^\/]*$/, "", target); to = folder(target)
            split(from, a, "/"); split(to, b, "/")
            if (to == "" || to == from || a[1] != b[1]) next
            if (index(uses[from], " " to " ") == 0)
                print "an include the folder map does not allow (" from " -> " to "): " $0
        }' | sort -u)
# One door to the store: SQL text and the connection classes stay in src/core/store
# (the formats library writes the statements a table file's schema is kept as, and runs none).
while IFS= read -r hit; do
    echo "the store's connection or SQL outside src/core/store: $hit"
    status=1
done < <(grep -rnEi '\b(SqlDatabase|SqlStatement|dbQovCom|sqlite3_[a-z_]+)\b|\.connection\(\)|"(select|insert into|update|delete from|create table|pragma) ' \
    src/core src/print src/ui src/cli src/app --include='*.cpp' --include='*.h' |
    grep -v '^src/core/store/' || true)
exit $status
