#!/usr/bin/env bash
# What a screen reader reads from the running program over AT-SPI: the windows are
# windows and the settings dialog a dialog, every skin button and dialog button a named
# push button with a press action, the text named; a press through the screen reader's
# action works as a click does ("Да" closes the dialog, "Выход" ends the program).
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"
tree() { python3 "$(dirname "$0")/atspi-tree.py" "$bus" Plumka "$@"; }

home=$(new_home "$PLUMKA")
write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
sed -i 's/^IsFul=0/IsFul=1/' "$home/plumka.ini"

# The accessibility bus beside the session bus, as a desktop session starts it.
/usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
bus=""
until_true "bus=\$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress 2>/dev/null | sed \"s/^('//; s/',)\$//\") && [ -n \"\$bus\" ]" 20 ||
    fail "the accessibility bus did not start"

QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PLUMKA_HOME=$home "$PLUMKA" & pid=$!
wait_window > /dev/null || fail "no window"
until_true "tree | grep -q '^3|push button|Выход|'" 20 || fail "no skin buttons in the tree:
$(tree || true)"
dump=$(tree)
expect() { grep -qF -- "$1" <<< "$dump" || fail "not in the tree: $1
$dump"; }
expect "1|frame|Plumka|"
expect "|text|Текст страницы|"
for name in Страницы Вырезать Копировать Вставить "Найти..." "Переключить режим" \
    "Настройки..." Помощь "В трей" Выход; do
    expect "|push button|$name|Press"
done
grep -q '|filler|Plumka|' <<< "$dump" && fail "a window without its role:
$dump"

# The settings dialog through the skin's settings button, pressed as a screen reader does.
tree press "Настройки..." > /dev/null || fail "no press action on the settings button"
wait_window 'Настройки' > /dev/null || fail "the press showed no settings dialog"
until_true "tree | grep -q '|dialog|Настройки|'" 20 || fail "the settings dialog is no dialog:
$(tree || true)"
dump=$(tree)
expect "|push button|Да|Press"
expect "|push button|Установить настройки по умлочанию|Press"
expect "|text|Прозрачность шкуры:|"
expect "|text|Ширина:|"
tree press "Да" > /dev/null || fail "no press action on Да"
until_true "! xdotool search --onlyvisible --name '^Настройки\$' > /dev/null 2>&1" 10 ||
    fail "pressing Да left the settings dialog open"

# The exit button ends the program and writes its settings.
rm -f "$home/plumka.ini"
tree press "Выход" > /dev/null || fail "no press action on Выход"
wait_exit "$pid" || fail "pressing Выход did not end the program"
[ -f "$home/plumka.ini" ] || fail "the exit wrote no settings"
echo "the screen reader's tree and presses are right"
