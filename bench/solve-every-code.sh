#!/usr/bin/env bash
# Plays the game's terminal solver (CQRoyale --solve) against every code of a
# category, as a player at the board would: each guess read as it comes, its
# key pegs counted from the hidden code and typed back. Prints the games, the
# average number of guesses, the worst game and any game not won with exit 0.
#   bash bench/solve-every-code.sh                      # category 1 with repeats, strong
#   bash bench/solve-every-code.sh --strength medium    # any other options of --solve
# Category 1 with repeats (1,296 games) takes a few minutes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${CQ_GAME:-${CQ_BUILD_DIR:-$root/build}/app/CQRoyale}
options=("$@")
((${#options[@]})) || options=(--repeats)

# The category and options, read as --solve reads them.
category=1 holes=0 repeats=0
for ((i = 0; i < ${#options[@]}; i++)); do
  case ${options[i]} in
    --category) category=${options[i + 1]} ;;
    --category=*) category=${options[i]#*=} ;;
    --holes) holes=1 ;;
    --repeats) repeats=1 ;;
  esac
done
case $category in
  1) pegs=4 colours=6 ;; 2) pegs=4 colours=8 ;; 3) pegs=5 colours=8 ;;
  4) pegs=5 colours=10 ;; 5) pegs=6 colours=8 ;; 6) pegs=6 colours=10 ;;
  *) echo "no category $category" >&2; exit 2 ;;
esac
first=$((holes ? 0 : 1))

# Blacks and whites of a guess against the code, as the board counts them.
score() {
  local -a code=($1) guess=($2)
  local -a left_code=() left_guess=()
  local blacks=0 whites=0 i j
  for ((i = 0; i < pegs; i++)); do
    if ((code[i] == guess[i])); then
      ((blacks += 1))
    else
      left_code+=("${code[i]}")
      left_guess+=("${guess[i]}")
    fi
  done
  for i in "${!left_guess[@]}"; do
    for j in "${!left_code[@]}"; do
      if ((left_guess[i] == left_code[j])); then
        ((whites += 1))
        unset 'left_code[j]'
        break
      fi
    done
  done
  echo "$blacks $whites"
}

# Every code of the category, repeats left out unless allowed.
codes=()
build_codes() {
  local prefix=$1 depth=$2 v
  if ((depth == pegs)); then
    codes+=("${prefix# }")
    return
  fi
  for ((v = first; v <= colours; v++)); do
    if ((!repeats)) && [[ " $prefix " == *" $v "* ]]; then
      continue
    fi
    build_codes "$prefix $v" $((depth + 1))
  done
}
build_codes "" 0

games=0 total=0 worst=0 failures=0
for code in "${codes[@]}"; do
  coproc SOLVER { "$game" --solve "${options[@]}" 2>/dev/null; }
  guesses=0 found=0
  while read -r guess <&"${SOLVER[0]}"; do
    ((guesses += 1))
    answer=$(score "$code" "$guess")
    echo "$answer" >&"${SOLVER[1]}"
    if [[ $guess == "$code" ]]; then
      found=1
      break
    fi
  done
  exec {SOLVER[1]}>&-
  status=0
  wait "$SOLVER_PID" || status=$?
  if ((!found || status != 0)); then
    echo "code $code: exit $status after $guesses guesses" >&2
    ((failures += 1))
  fi
  ((games += 1, total += guesses))
  ((guesses > worst)) && worst=$guesses
done
awk -v g=$games -v t=$total -v w=$worst -v f=$failures \
  'BEGIN { printf "%d games, average %.4f guesses, worst %d, %d not won with exit 0\n", g, t / g, w, f }'
((failures == 0))
