#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what clang-format makes of it
# under the repository's .clang-format; lists every such file with its diff.
# Use:  tools/check-format.sh          check
#       tools/check-format.sh --fix    rewrite the files in place
set -euo pipefail
cd "$(dirname "$0")/.."

# The release's own clang-format unless CLANG_FORMAT names another.
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null 2>&1; then
  echo "check-format: clang-format not found (bash setup.sh installs it)" >&2
  exit 2
fi

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [[ ${#files[@]} -eq 0 ]]; then
  echo "check-format: no tracked C++ sources" >&2
  exit 2
fi

if [[ "${1:-}" == "--fix" ]]; then
  "$format" -i --style=file "${files[@]}"
  exit 0
fi

bad=()
for file in "${files[@]}"; do
  if ! "$format" --dry-run --Werror --style=file "$file" >/dev/null 2>&1; then
    bad+=("$file")
    "$format" --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - || true
  fi
done

if [[ ${#bad[@]} -gt 0 ]]; then
  echo "check-format: ${#bad[@]} of ${#files[@]} files need clang-format: ${bad[*]}" >&2
  echo "check-format: run tools/check-format.sh --fix" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"
