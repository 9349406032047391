# shellcheck shell=bash
# Helpers of the figure scripts.
: "${PAIRS:=15}"
TALVO_BENCH_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
TALVO_BENCH_TOOLS=$TALVO_BENCH_BUILD/tools
TALVO_BENCH_PROGRAM=$TALVO_BENCH_BUILD/talvo/gallery/talvo-demo
TALVO_BENCH_REFERENCE=$TALVO_BENCH_BUILD/reference/talvo-bench-reference

# The median of the numbers on standard input.
median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# a / b, to `digits` decimals.
ratio() {
    awk -v a="$1" -v b="$2" -v d="${3:-2}" 'BEGIN { printf "%.*f", d, a / b }'
}

# "yes" when the awk condition on a holds, else "no".
holds() {
    awk -v a="$1" "BEGIN { exit !($2) }" && echo yes || echo no
}

progress() {
    echo "$*" >&2
}
