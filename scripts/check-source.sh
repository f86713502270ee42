#!/usr/bin/env bash
# Checks the tree against the project's own rules before anything is built:
# every source file as .clang-format writes it, and every quoted include
# naming a library the including one may use.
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
# The store is the bottom of the core: it reaches nothing above it.
while IFS= read -r hit; do
    echo "the store includes a workflow: $hit"
    status=1
done < <(grep -rnE '^#include "core/' src/core/store src/core/app |
    grep -vE '#include "core/(store|app)/' || true)
# One door to the store: SQL text and the connection classes stay in src/core/store
# (the formats library writes the statements a table file's schema is kept as, and runs none).
while IFS= read -r hit; do
    echo "the store's connection or SQL outside src/core/store: $hit"
    status=1
done < <(grep -rnEi '\b(SqlDatabase|SqlStatement|dbQovCom|sqlite3_[a-z_]+)\b|\.connection\(\)|"(select|insert into|update|delete from|create table|pragma) ' \
    src/core src/print src/ui src/cli src/app --include='*.cpp' --include='*.h' |
    grep -v '^src/core/store/' || true)
exit $status
