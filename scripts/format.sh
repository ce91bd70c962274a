#!/usr/bin/env bash
# Formats every C and C++ file of the tree in the one style of .clang-format.
#   scripts/format.sh           rewrite the files in place
#   scripts/format.sh --check   change nothing; list the files that are off the style and fail
# platform/include (raylib's own API headers) keeps its layout through its own .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(find src platform tests bench tools cmake packaging \
    -type f \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) | sort)

if [ "${1:-}" = "--check" ]; then
    if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
        echo "off the code style (run scripts/format.sh):"
        grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /'
        exit 1
    fi
    echo "all ${#files[@]} files in the code style"
else
    clang-format -i "${files[@]}"
fi
