# seconds_of COMMAND...: the wall-clock seconds the command took, its output
# thrown away. Sourced by the measuring scripts.
seconds_of() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN {print e - s}'
}
