# Sourced by scripts/test: runs the steps of a test run, one after the other or side by side, and
# keeps each step's outcome and wall time for the summary at the end.
#
#   step NAME COMMAND...        runs COMMAND now; its output shows as it comes
#   step_aside NAME COMMAND...  starts COMMAND and returns at once; its output is kept and shown
#                               in one piece by the steps_join that waits for it
#   steps_join [NAME...]        waits for these steps started aside (for all of them when none
#                               is named) and shows their output
#   steps_summary               prints every step's wall time and outcome in the order the steps
#                               started, and the run's whole time; false when a step failed

# steps_now: seconds since the epoch with a decimal point, whatever the locale's separator.
steps_now() { local now=$EPOCHREALTIME; echo "${now/,/.}"; }

steps_dir=$(mktemp -d /tmp/arcdim-steps.XXXXXX)
steps_begin=$(steps_now)
steps_names=()
steps_failed=()
declare -A steps_pid=() steps_log=()

# steps_time FILE: a step's begin and end time as the step runner wrote them into FILE.
steps_time() {
  local begin end
  read -r begin end <"$1" || return
  LC_ALL=C awk -v b="$begin" -v e="$end" 'BEGIN { printf "%.1f", e - b }'
}

# steps_run INDEX COMMAND...: runs COMMAND, notes its times and exit status under INDEX.
steps_run() {
  local index=$1 begin status=0
  begin=$(steps_now)
  shift
  "$@" || status=$?
  echo "$begin $(steps_now)" >"$steps_dir/$index.time"
  echo "$status" >"$steps_dir/$index.status"
  return "$status"
}

step() {
  local name=$1 index=${#steps_names[@]}
  shift
  steps_names+=("$name")
  echo "=== $name"
  steps_run "$index" "$@" || steps_failed+=("$name")
  echo "=== $name: $(steps_time "$steps_dir/$index.time") s"
}

step_aside() {
  local name=$1 index=${#steps_names[@]}
  shift
  steps_names+=("$name")
  steps_log[$name]=$steps_dir/$index.log
  echo "=== $name: started beside the next steps"
  steps_run "$index" "$@" >"${steps_log[$name]}" 2>&1 </dev/null &
  steps_pid[$name]=$!
}

steps_join() {
  local names=("$@") name index
  ((${#names[@]})) || names=("${!steps_pid[@]}")
  for name in "${names[@]}"; do
    [[ -n "${steps_pid[$name]:-}" ]] || continue
    wait "${steps_pid[$name]}"
    unset "steps_pid[$name]"
    for index in "${!steps_names[@]}"; do [[ "${steps_names[$index]}" == "$name" ]] && break; done
    echo "=== $name (ran beside other steps)"
    cat "${steps_log[$name]}"
    [[ "$(cat "$steps_dir/$index.status" 2>/dev/null)" == 0 ]] || steps_failed+=("$name")
    echo "=== $name: $(steps_time "$steps_dir/$index.time") s"
  done
}

steps_summary() {
  steps_join
  echo
  echo "Wall time of each step (steps side by side overlap):"
  local index outcome
  for index in "${!steps_names[@]}"; do
    outcome=ok
    [[ "$(cat "$steps_dir/$index.status" 2>/dev/null)" == 0 ]] || outcome=FAILED
    printf '  %7s s  %-6s %s\n' "$(steps_time "$steps_dir/$index.time")" "$outcome" \
      "${steps_names[$index]}"
  done
  printf '  %7s s  the whole run\n' \
    "$(LC_ALL=C awk -v b="$steps_begin" -v e="$(steps_now)" 'BEGIN { printf "%.1f", e - b }')"
  rm -rf "$steps_dir"
  if ((${#steps_failed[@]})); then
    echo "FAILED: ${steps_failed[*]}"
    return 1
  fi
  echo "All steps passed."
}
