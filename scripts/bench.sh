#!/usr/bin/env bash
# The performance budget in one run: builds, runs every benchmark of bench/
# (the window's on a private X server and offscreen) and the server's load and
# memory scripts one after the other, then prints one markdown table, each
# figure beside its goal. The raw output of each benchmark is kept in
# build/bench-results/.
#   bash scripts/bench.sh            # 8 to 11 minutes on 2 cores
#   bash scripts/bench.sh --quick    # shorter runs (fewer rounds), about 7 minutes
#   bash scripts/bench.sh --table    # the table again from the last run's output
# Timings on a loaded machine come out high: the load average is in the caption.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CQ_BUILD_DIR:-$root/build}
quick=0 table=0
case ${1:-} in
  --quick) quick=1 ;;
  --table) table=1 ;;
  "") ;;
  *) echo "usage: scripts/bench.sh [--quick|--table]" >&2; exit 2 ;;
esac
out=$build/bench-results
if ((quick)); then
  startup_rounds=11 startup_x_rounds=21 gb_args=(--benchmark_min_time=0.1)
  load_rounds=1 load_duration=5s
else
  startup_rounds=31 startup_x_rounds=21 gb_args=()
  load_rounds=3 load_duration=10s
fi

missing=()
command -v jq >/dev/null || missing+=(jq)
command -v xvfb-run >/dev/null || missing+=(xvfb xauth)
if ((${#missing[@]})); then
  SUDO=; [[ $(id -u) -eq 0 ]] || SUDO=sudo
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

step() { echo "bench: $1" >&2; }
# The window's benchmarks on a display, as the README runs them.
on_display() { xvfb-run -a -s "-screen 0 2560x1600x24" env QT_QPA_PLATFORM=xcb "$@"; }
gbench() { "$@" --benchmark_format=json "${gb_args[@]}"; }

# Every benchmark, one after the other, its raw output in $out.
run_all() {
  bash "$root/scripts/build.sh" >/dev/null
  rm -rf "$out"
  mkdir -p "$out"
  load_start=$(cut -d' ' -f1-3 /proc/loadavg)
  started=$SECONDS

  step "start-up on a display (bench/startup_x.sh, $startup_x_rounds rounds)"
  bash "$root/bench/startup_x.sh" "$startup_x_rounds" >"$out/startup_x.txt" 2>&1 || true
  step "start-up offscreen (startup_bench $startup_rounds)"
  QT_QPA_PLATFORM=offscreen "$build/bench/startup_bench" "$startup_rounds" >"$out/startup_bench.txt" 2>/dev/null || true
  step "layout arithmetic, hint, board fetch, server handlers"
  gbench "$build/bench/layout_bench" >"$out/layout_bench.json" 2>/dev/null || true
  gbench "$build/bench/hint_bench" >"$out/hint_bench.json" 2>/dev/null || true
  gbench "$build/bench/bench_assets" >"$out/bench_assets.json" 2>/dev/null || true
  gbench "$build/bench/server/bench_server" >"$out/bench_server.json" 2>/dev/null || true
  step "solver: every code of 4 x 6 with repeats, 10,000 of 6 x 10 with holes and repeats (solver_bench strong)"
  "$build/bench/solver_bench" 1 noholes repeats strong >"$out/solver_4x6.txt" 2>&1 || true
  "$build/bench/solver_bench" 6 holes repeats strong >"$out/solver_6x10.txt" 2>&1 || true
  step "board page offscreen (window_bench)"
  QT_QPA_PLATFORM=offscreen gbench "$build/bench/window_bench" >"$out/window_bench_offscreen.json" 2>/dev/null || true
  step "board page on a display (window_bench, xcb)"
  on_display "$build/bench/window_bench" --benchmark_format=json "${gb_args[@]}" \
    >"$out/window_bench_xcb.json" 2>/dev/null || true
  step "peak memory of the window (window_memory, xcb)"
  for mode in empty board board-large; do
    on_display "$build/bench/window_memory" "$mode" >"$out/window_memory_$mode.txt" 2>/dev/null || true
  done
  step "server load against nginx (bench/server/load.sh, $load_rounds rounds of $load_duration)"
  ROUNDS=$load_rounds DURATION=$load_duration bash "$root/bench/server/load.sh" >"$out/load.txt" 2>&1 || true
  step "server memory (server_memory)"
  "$build/bench/server/server_memory" "$build/server/cqroyale-server" >"$out/server_memory.txt" 2>&1 || true
  step "server killed by SIGKILL under inserts (bench/server/durability.sh, SQLite)"
  bash "$root/bench/server/durability.sh" >"$out/durability.txt" 2>&1 || true
  load_end=$(cut -d' ' -f1-3 /proc/loadavg)
  minutes=$(((SECONDS - started + 30) / 60))
  echo "$(date -u +%Y-%m-%d)|$load_start|$load_end|$minutes|$quick" >"$out/run.txt"
}
((table)) || run_all
[[ -s $out/run.txt ]] || { echo "bench: no results in $out yet" >&2; exit 1; }
IFS='|' read -r day load_start load_end minutes quick <"$out/run.txt"

# ---- the table ----------------------------------------------------------
# A benchmark that failed or printed nothing shows "?" rather than stopping the table.
set +e +o pipefail

# A figure of a Google Benchmark JSON report in milliseconds: FILE NAME [FIELD].
gb_ms() {
  jq -r --arg n "$2" --arg f "${3:-real_time}" '.benchmarks[] | select(.name == $n)
    | .[$f] * ({ "ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1000 }[.time_unit]) ' "$1" 2>/dev/null | head -1
}
# A plain counter of a report: FILE NAME COUNTER.
gb_counter() { jq -r --arg n "$2" --arg c "$3" '.benchmarks[] | select(.name == $n) | .[$c]' "$1" 2>/dev/null | head -1; }
# A number printed with N decimals, or "?" when the benchmark gave none.
num() { [[ -n ${1:-} && $1 != null ]] && LC_ALL=C printf "%.${2:-2}f" "$1" || echo "?"; }
# "yes" or "no" for VALUE OP LIMIT; "?" when the value is missing.
met() {
  [[ -n ${1:-} && $1 != "?" && $1 != null ]] || { echo "?"; return; }
  awk -v v="$1" -v l="$3" -v op="$2" 'BEGIN {
    ok = (op == "<") ? v < l : (op == "<=") ? v <= l : (op == ">=") ? v >= l : v > l
    print ok ? "yes" : "**no**" }'
}
row() { printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4"; }
calc() { awk "BEGIN { print $* }"; }
# The median of numbers given as arguments.
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo
echo "Budget, $day, $(nproc) cores, load average $load_start at the start and $load_end at the end,"
echo "$minutes min$( ((quick)) && echo ", --quick"); times are wall time, medians where the benchmark repeats, unless said."
echo
row "What" "Figure" "Goal" "Met"
row "---" "---:" "---" "---"

# Start-up on a display.
sx=$out/startup_x.txt
# The median of a row of startup_x: the figure before its quartiles.
sx_row() { grep -F "  $1 " "$sx" | head -1 | sed 's/\[.*//' | awk '{ print $NF }'; }
empty_whole=$(sx_row "empty window: on screen whole")
home_whole=$(sx_row "game, home page: on screen whole")
board_whole=$(sx_row "game in progress: on screen whole with the board")
ratio_home=$( [[ -n $empty_whole && -n $home_whole ]] && calc "$home_whole / $empty_whole")
ratio_board=$( [[ -n $empty_whole && -n $board_whole ]] && calc "$board_whole / $empty_whole")
row "Start-up on a display, seen from outside: home page whole / empty window whole" \
  "$(num "$ratio_home") ($(num "$home_whole" 0) / $(num "$empty_whole" 0) ms)" "≤ 1.1" "$(met "$ratio_home" "<=" 1.1)"
row "Start-up on a display, seen from outside: game in progress with its board / empty window whole" \
  "$(num "$ratio_board") ($(num "$board_whole" 0) ms)" "≤ 2" "$(met "$ratio_board" "<=" 2)"
whole=$(sed -n 's/.*pixel for pixel: \([0-9]*\) of \([0-9]*\) rounds.*/\1 \2/p' "$sx")
if [[ -n $whole ]]; then
  read -r got of <<<"$whole"
  row "Home page whole in the first frame, pixel for pixel" "$got of $of rounds" "every round" \
    "$( ((got == of)) && echo yes || echo "**no**")"
else
  row "Home page whole in the first frame, pixel for pixel" "?" "every round" "?"
fi
ratio_off=$(sed -n 's/^ratio: \([0-9.]*\).*/\1/p' "$out/startup_bench.txt")
row "Start-up offscreen, game home page / empty window first paint (startup_bench)" \
  "$(num "$ratio_off")" "≤ 1.5" "$(met "$ratio_off" "<=" 1.5)"

# Layout and repaint, in both clients.
layout=$(gb_ms "$out/layout_bench.json" BM_AjustePlateauSixPions)
row "Layout arithmetic alone, 6 pegs (layout_bench)" "$(num "$layout" 3) ms" "< 2 ms" "$(met "$layout" "<" 2)"
for platform in offscreen xcb; do
  wb=$out/window_bench_$platform.json
  v=$(gb_ms "$wb" "BM_AjustePlateau6Pegs/640/1060/repeats:5_median")
  row "Layout of the 6-peg board page, 640 × 1060, $platform" "$(num "$v") ms" "< 2 ms" "$(met "$v" "<" 2)"
  for client in 640/1060 1920/1080; do
    v=$(gb_ms "$wb" "BM_RepaintBoardPage6Pegs/$client/repeats:5_median")
    cpu=$(gb_ms "$wb" "BM_RepaintBoardPage6Pegs/$client/repeats:5_median" cpu_time)
    row "Repaint of the board page, ${client/\// × }, $platform" "$(num "$v") ms (CPU $(num "$cpu"))" "< 4 ms" \
      "$(met "$v" "<" 4)"
  done
  climb="BM_CursorClimbStep6Pegs/1920/1080/iterations:40/repeats:5/manual_time_median"
  worst=
  for i in 1 2 3 4 5; do
    s=$(gb_counter "$wb" "$climb" "step${i}_median_ms")
    [[ -n $s && $s != null ]] && worst=$(calc "($s > ${worst:-0}) ? $s : ${worst:-0}")
  done
  v=$(gb_ms "$wb" "$climb")
  row "Cursor climb, 1920 × 1080, $platform: slowest of its 5 step medians (slowest step per climb)" \
    "$(num "$worst") ms ($(num "$v"))" "< 4 ms each" "$(met "$worst" "<" 4)"
done

# Peak memory.
kb() { grep -o '[0-9]* kB' "$out/window_memory_$1.txt" 2>/dev/null | awk '{ print $1 }' | head -1; }
empty_kb=$(kb empty)
for mode in board board-large; do
  b=$(kb "$mode")
  more=$( [[ -n $empty_kb && -n $b ]] && calc "($b - $empty_kb) * 1.024 / 1000")
  size=$([[ $mode == board ]] && echo "640 × 1060" || echo "1920 × 1080")
  mb=$([[ -n $b ]] && calc "$b * 1.024 / 1000")
  row "Peak resident memory, board page $size, xcb (window_memory $mode)" \
    "$(num "$mb" 1) MB, empty window + $(num "$more" 1)" "≤ empty + 40 MB" "$(met "$more" "<=" 40)"
done
hwm() { sx_row "$1: VmHWM"; }
e=$(hwm "empty window") h=$(hwm "game, home page") g=$(hwm "game in progress")
more=$( [[ -n $e && -n $g ]] && calc "($g - $e) * 1.048576")
row "VmHWM on a display (startup_x): empty window, home page, game in progress" \
  "$(num "$e" 1), $(num "$h" 1), $(num "$g" 1) MiB" "game ≤ empty + 40 MB" "$(met "$more" "<=" 40)"

# The hint and the board pictures.
hint=$(jq -r '[.benchmarks[] | .cpu_time * ({ "ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1000 }[.time_unit])] | max' \
  "$out/hint_bench.json" 2>/dev/null)
hint_name=$(jq -r '.benchmarks | max_by(.cpu_time) | .name' "$out/hint_bench.json" 2>/dev/null)
row "Hint, slowest position of the table, CPU (${hint_name#DrawHint/})" "$(num "$hint" 1) ms" "< 50 ms" \
  "$(met "$hint" "<" 50)"
# The strong solver: its games on 4 pegs and 6 colours, and its slowest guess in the largest space.
solver() { grep -o "$2 [0-9.]*" "$out/$1" 2>/dev/null | head -1 | awk '{ print $NF }'; }
average=$(solver solver_4x6.txt average) worst=$(solver solver_4x6.txt worst)
row "Solver, strong, every code of 4 pegs × 6 colours with repeats: average guesses, worst game" \
  "$(num "$average" 4), $(num "$worst" 0)" "≤ 4.36, 5" \
  "$( [[ -n $worst ]] && awk -v a="$average" -v w="$worst" 'BEGIN { print (a <= 4.36 && w <= 5) ? "yes" : "**no**" }' || echo "?")"
slowest=$(solver solver_6x10.txt "slowest guess")
row "Solver, strong, slowest guess of 10,000 games of 6 × 10 with holes and repeats, CPU" \
  "$(num "$slowest" 1) ms" "≤ 100 ms" "$(met "$slowest" "<=" 100)"
for width in 530 1180; do
  fetch=$(jq -r --arg w "width:$width" '[.benchmarks[] | select(.name | endswith($w))] | max_by(.real_time)
    | "\(.real_time) \(.cpu_time) \(.held_MiB)"' "$out/bench_assets.json" 2>/dev/null)
  read -r real cpu held <<<"${fetch:-}"
  row "Board picture fetch at $width px, slowest board (bench_assets)" \
    "$(num "$real" 0) ms (CPU $(num "$cpu" 0)), $(num "$held" 1) MiB held" "reported" "-"
done
check=$(gb_ms "$out/bench_server.json" BM_ScoreCheck cpu_time)
row "Score check handled in-process, CPU (bench_server)" "$(num "$(calc "${check:-0} * 1000")" 0) µs" "reported" "-"
# The best scores page with every best filled, its slowest and largest language.
table=$(jq -r '[.benchmarks[] | select(.name | startswith("BM_ScoreTablePageFilled/"))]
  | "\(max_by(.cpu_time) | .cpu_time * ({ "ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1000 }[.time_unit])) \(max_by(.bytes) | .bytes)"' \
  "$out/bench_server.json" 2>/dev/null)
read -r table_ms table_bytes <<<"${table:-}"
row "Best scores page, every best filled, CPU to render (bench_server, slowest language)" \
  "$(num "$(calc "${table_ms:-0} * 1000")" 0) µs" "≤ 1000 µs" "$(met "$(calc "${table_ms:-0} * 1000")" "<=" 1000)"
row "Best scores page, every best filled, bytes uncompressed (largest language)" \
  "$(num "${table_bytes:-}" 0)" "≤ 40960" "$(met "${table_bytes:-}" "<=" 40960)"

# The server over loopback, against nginx in the same run.
lt=$out/load.txt
rates() { awk -v w="$1" 'index($0, w) == 1 { print $(NF - 1) }' "$lt"; }
mapfile -t nginx < <(rates "nginx static page (round")
mapfile -t version < <(rates "version page (round")
mapfile -t checks < <(rates "score check (round")
ratio_v=() ratio_c=()
for ((i = 0; i < ${#nginx[@]}; i++)); do
  ratio_v+=("$(calc "${version[i]:-0} / ${nginx[i]}")")
  ratio_c+=("$(calc "${checks[i]:-0} / ${nginx[i]}")")
done
rv=$(median "${ratio_v[@]}") rc=$(median "${ratio_c[@]}")
rn=$(median "${nginx[@]}") rver=$(median "${version[@]}") rchk=$(median "${checks[@]}")
rounds="${#nginx[@]} round$( ((${#nginx[@]} == 1)) || echo s)"
row "Server version page / nginx static page, 50 connections ($rounds, median)" \
  "$(num "$rv") ($(num "$rver" 0) / $(num "$rn" 0) per s)" "≥ 1" "$(met "$rv" ">=" 1)"
row "Server score check / nginx static page" "$(num "$rc") ($(num "$rchk" 0) per s)" "≥ 0.60" "$(met "$rc" ">=" 0.6)"
# p99 of the server's read rows, in ms whatever unit wrk chose.
p99=$(awk '/^(version page|score check) \(round/ { v = $NF; u = v; sub(/[0-9.]+/, "", u); sub(/[a-z]+$/, "", v); v += 0
  ms = (u == "us") ? v / 1000 : (u == "s") ? v * 1000 : v; if (ms > m) m = ms } END { if (NR) print m }' "$lt")
row "Server p99, worst of the version page and score check rows" "$(num "$p99") ms" "< 10 ms" "$(met "$p99" "<" 10)"
busy=$(awk 'index($0, "version page while 10 clients insert") == 1 { print $(NF - 1) }' "$lt")
share=$( [[ -n $busy && -n $rver ]] && calc "$busy / $rver")
row "Server version page while 10 clients insert / alone" "$(num "$share") ($(num "$busy" 0) per s)" "> 0.5" \
  "$(met "$share" ">" 0.5)"
inserts=$(awk 'index($0, "insert (10 connections)") == 1 { print $(NF - 1) }' "$lt")
row "Server inserts, 10 connections, SQLite synchronous=FULL" "$(num "$inserts" 0) per s" "reported" "-"

# The server's memory while clients pipeline and never read: each connection
# may hold its connection memory (32 KiB by default) and one reply (the
# largest, the download, is 300,000 bytes).
sm=$out/server_memory.txt
start_kb=$(sed -n 's/^server at start: \([0-9]*\) kB.*/\1/p' "$sm")
row "Server resident memory at start (server_memory)" "$(num "$([[ -n $start_kb ]] && calc "$start_kb * 1.024 / 1000")" 1) MB" "reported" "-"
while IFS='|' read -r what clients growth; do
  bound=$(calc "$clients * (32768 + 300000) / 1000")
  row "Server growth, $what, $clients client$( ((clients > 1)) && echo s) pipelining 20,000 requests unread" "$(num "$growth" 0) kB" "≤ $(num "$bound" 0) kB" \
    "$(met "$growth" "<=" "$bound")"
done < <(sed -n 's/^\(.*\), \([0-9]*\) clients\? *[0-9]* requests each: *+\?\(-\?[0-9]*\) kB$/\1|\2|\3/p' "$sm")

# Answered inserts against the database after a SIGKILL and a restart on it.
read -r answered lost < <(sed -n 's/^answered inserts before SIGKILL: \([0-9]*\); .*: \([0-9]*\)$/\1 \2/p' \
  "$out/durability.txt")
row "Server killed by SIGKILL while 4 clients insert, restarted on its SQLite file (durability.sh)" \
  "${answered:-?} inserts answered, ${lost:-?} missing" "none missing, the database opens" \
  "$( [[ -n ${lost:-} ]] && { ((lost == 0)) && echo yes || echo "**no**"; } || echo "?")"
echo
echo "Raw output: $out"
