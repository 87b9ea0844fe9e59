#!/usr/bin/env bash
# nuperika.exe at a real console: Wine under tmux gives it one, so it writes
# with WriteConsoleW and reads the typed name with ReadConsoleW. The screen, read
# back with capture-pane, must show the run of the typical case to the
# character (the time masked). The name typed holds a Hangul syllable that code
# page 932 lacks: the file name keeps it, the report holds '?' for it.
#
#   console_under_tmux.sh LAUNCHER NUPERIKA_EXE CASE_DIR WORK_DIR
#
# LAUNCHER is the command line that runs a Windows program ("env ... wine").
set -euo pipefail
wine=$1 exe=$(realpath "$2") case_dir=$(realpath "$3") work=$4

rm -rf "$work" && mkdir -p "$work"
cp "$case_dir/given/Solq.txt" "$work/"
name="例題1한"
socket="nuperika-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true' EXIT

tmux -L "$socket" new-session -d -s run -x 100 -y 60 \
  "cd '$work' && $wine '$exe'; echo \"exit status \$?\" > '$work/status'; sleep 30"

wait_for() {  # text on the screen, within 60 s
  for _ in $(seq 600); do
    local screen
    screen=$(tmux -L "$socket" capture-pane -t run -p 2>/dev/null) || {
      echo "the console session ended before showing: $1" >&2
      exit 1
    }
    if grep -qF "$1" <<<"$screen"; then return 0; fi
    sleep 0.1
  done
  echo "never saw: $1" >&2
  tmux -L "$socket" capture-pane -t run -p >&2
  exit 1
}

wait_for "問題名："
tmux -L "$socket" send-keys -t run "$name" Enter
wait_for "確認　OK？"
screen=$(tmux -L "$socket" capture-pane -t run -p)
tmux -L "$socket" send-keys -t run Enter
for _ in $(seq 100); do [ -f "$work/status" ] && break; sleep 0.1; done

# The console shows what the redirected run prints, but for the typed name
# echoed after its prompt with the line end of its Enter; trailing spaces are
# not kept by the screen.
expected=$(sed -e "s/^　　問題名：\$/　　問題名：$name\\n/" -e '/終了します/d' "$case_dir/expected/stdout" |
  sed -e 's/[[:space:]]*$//')
shown=$(printf '%s\n' "$screen" | sed -E 's/(時間\(秒\)： )[0-9]+\.[0-9]{3}/\1#.###/' |
  sed -e 's/[[:space:]]*$//' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}')
if [ "$shown" != "$expected" ]; then
  echo "the console differs:" >&2
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$shown") >&2 || true
  exit 1
fi

grep -qx "exit status 0" "$work/status"
report="$work/Solqbu_$name.txt"
[ -f "$report" ] || { echo "no report under the name typed; the folder holds:" >&2; ls "$work" >&2; exit 1; }
iconv -f CP932 -t UTF-8 "$report" | tr -d '\r' | grep -qx "     問題名：例題1?"
echo "console run shown and typed in Japanese"
