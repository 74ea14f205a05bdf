#!/usr/bin/env bash
# A stored task runs once at its second: a backup task leaves one .bak with the page's text
# and one message box; a program task starts a script (path with a blank, an argument)
# that appends one line. The task lines survive each run.
set -euo pipefail
PLUMKA=$1 RTFCONV=$2
. "$(dirname "$0")/lib.sh"

# The 26 settings lines with the task given (enabled, name, date, time, type, ignore, text).
write_task_settings() {
    local file=$1 page=$2
    shift 2
    printf '%s\r\n' "[Main]" "IsFul=0" "ToTray=0" "Top=0" "SBars=0" "Lip=0" "SkinTransp=100" \
        "TextTransp=100" "AutoSave=0" "TextBackgr=16777215" "TextHeight=3000" "TextWidth=4500" \
        "ProgramLeft=3000" "ProgramTop=1500" "OpenPage=$page" "Skin=" "[Organizer]" \
        "Enabled=$1" "TaskName=$2" "TaskDate=$3" "TaskTime=$4" "TaskType=$5" "IgnoreDate=$6" \
        "Text=$7" "[Other]" "Icon=0" > "$file"
}

# Waits until the given second of the clock has passed.
wait_past() {
    local until=$1
    for _ in $(seq 1 600); do
        [ "$(date +%s)" -gt "$until" ] && return 0
        sleep 0.1
    done
    return 1
}

quit_program() {
    local pid=$1 win
    win=$(wait_window) || fail "no text window to quit from"
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
    xdotool key --delay 50 ctrl+q
    wait_exit "$pid" || fail "Ctrl+Q did not end the program"
}

home=$(new_home "$PLUMKA")
page="$home/Покупки.rtf"
printf '%s' '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 Bread and milk 42\par }' > "$page"

# Backup task, due 20 s from now on today's date as the program writes it (C locale).
due=$(( $(date +%s) + 20 ))
write_task_settings "$home/plumka.ini" "$page" 1 "Копия" "$(date -d "@$due" '+%-d %b %Y')" \
    "$(date -d "@$due" +%H:%M:%S)" 0 0 ""
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
wait_window >/dev/null || fail "text window did not appear"
[ "$(date +%s)" -lt "$due" ] || fail "the program took too long to start; the test needs a new due time"
until_true '[ -f "$home/Покупки.bak" ]' 60 || fail "no backup appeared"
until_true 'xdotool search --onlyvisible --name "^Plumka \(планировщик\)\$" >/dev/null 2>&1' 60 \
    || fail "no backup message"
wait_past $(( due + 2 )) || fail "clock did not pass the due second"
sleep 1
boxes=$(xdotool search --onlyvisible --name '^Plumka \(планировщик\)$' | wc -l)
[ "$boxes" = 1 ] || fail "$boxes backup messages, expected one"
[ "$(ls "$home" | grep -c '\.bak$')" = 1 ] || fail "backups: $(ls "$home")"
[[ "$("$RTFCONV" --text "$home/Покупки.bak")" == *"Bread and milk 42"* ]] || fail "backup holds: $("$RTFCONV" --text "$home/Покупки.bak")"
box=$(xdotool search --onlyvisible --name '^Plumka \(планировщик\)$' | head -1)
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
until_true '! xdotool search --onlyvisible --name "^Plumka \(планировщик\)\$" >/dev/null 2>&1' 60 \
    || fail "the message box did not close"
quit_program $pid
grep -q $'^TaskName=Копия\r$' "$home/plumka.ini" || fail "task name not kept"
grep -q $'^TaskType=0\r$' "$home/plumka.ini" || fail "task type not kept"

# Program task: a script whose path holds a blank, with one argument, every day.
script="$home/my script.sh"
printf '#!/bin/sh\necho "ran $1" >> "$(dirname "$0")/out.txt"\n' > "$script"
chmod +x "$script"
due=$(( $(date +%s) + 20 ))
write_task_settings "$home/plumka.ini" "$page" 1 "Скрипт" "0" "$(date -d "@$due" +%H:%M:%S)" \
    3 1 "\"$script\" \"one arg\""
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
wait_window >/dev/null || fail "text window did not appear for the program task"
[ "$(date +%s)" -lt "$due" ] || fail "the program took too long to start; the test needs a new due time"
until_true '[ -f "$home/out.txt" ]' 60 || fail "the script did not run"
wait_past $(( due + 2 )) || fail "clock did not pass the due second"
sleep 1
[ "$(cat "$home/out.txt")" = "ran one arg" ] || fail "script output: $(cat "$home/out.txt")"
quit_program $pid
grep -qF "Text=\"$script\" \"one arg\"" "$home/plumka.ini" || fail "task text not kept: $(grep Text= "$home/plumka.ini")"
echo "scheduler: ok"
