#!/usr/bin/env bash
# Every category and pair of code options played against the solver at each
# strength (build/bench/solver_bench, one configuration a run, niced), then one
# markdown table: the average number of guesses and the worst game of each
# strength, the games lost, and the slowest guess of each strength in CPU time.
# Raw lines are kept in build/bench-results/solver/.
#   bash bench/solver_table.sh              # everything: about 15 minutes on 2 cores
#   bash bench/solver_table.sh 1 2          # categories 1 and 2 only (a minute)
#   bash bench/solver_table.sh --table      # the table again from the kept lines
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CQ_BUILD_DIR:-$root/build}
out=$build/bench-results/solver
categories=(1 2 3 4 5 6)
table_only=0
if [[ ${1:-} == --table ]]; then
  table_only=1
elif (($#)); then
  categories=("$@")
fi
options=("noholes norepeats" "noholes repeats" "holes norepeats" "holes repeats")
strengths=(low medium strong)

if ((!table_only)); then
  cmake --build "$build" --target solver_bench >/dev/null
  mkdir -p "$out"
  for k in "${categories[@]}"; do
    for o in "${options[@]}"; do
      for s in "${strengths[@]}"; do
        f="$out/$k-${o/ /-}-$s.txt"
        echo "solver: category $k, $o, $s" >&2
        nice "$build/bench/solver_bench" "$k" $o "$s" >"$f" 2>&1 || true
      done
    done
  done
fi

# One figure of a kept line: "average 4.3418", "worst 5", "lost 0", "slowest guess 10.4 ms".
figure() { grep -o "$2 [0-9.]*" "$1" | head -1 | awk '{print $NF}'; }
echo "| Category | Holes | Repeats | Codes played | Low: average, worst | Medium | Strong | Lost | Slowest guess, low / medium / strong (ms CPU) |"
echo "| --- | --- | --- | ---: | ---: | ---: | ---: | ---: | ---: |"
for k in 1 2 3 4 5 6; do
  for o in "${options[@]}"; do
    base="$out/$k-${o/ /-}"
    [[ -f $base-strong.txt ]] || continue
    read -r trous doublons <<<"$o"
    played=$(grep -o "[0-9]* codes of [0-9]*" "$base-strong.txt" | awk '{printf "%s of %s", $1, $4}')
    row="| $k | $([[ $trous == holes ]] && echo yes || echo no) | $([[ $doublons == repeats ]] && echo yes || echo no) | $played"
    lost=0 slow=()
    for s in "${strengths[@]}"; do
      f=$base-$s.txt
      if [[ -f $f ]]; then
        row+=" | $(figure "$f" average), $(figure "$f" worst)"
        lost=$((lost + $(figure "$f" lost)))
        slow+=("$(figure "$f" "slowest guess")")
      else
        row+=" | -"
        slow+=(-)
      fi
    done
    echo "$row | $lost | ${slow[0]} / ${slow[1]} / ${slow[2]} |"
  done
done
