#!/usr/bin/env bash
# The window's language, read from the screen: under an English desktop the
# buttons, group titles, menu bar, error box and information dialog speak
# English; under a German one and under C they speak German. The menu
# "Sprache" switches at once, with real key presses, and the next start
# keeps the choice. Each start has a settings folder of its own.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
OCR=deu

# read_control <shot> <x> <y> <w> <h>: the text in that part of the window
# (client coordinates; the menu bar lies above 0), read by OCR from the
# part enlarged four times, in lower case on one line.
read_control() {
  local mode=${6:-7}
  convert "$WORK/$1.png" -crop "$4x$5+$(client_x "$2")+$(client_y "$3")" +repage \
    -resize 400% -colorspace Gray "$WORK/read.png"
  tesseract "$WORK/read.png" - -l "$OCR" --psm "$mode" 2>/dev/null | tr '[:upper:]\n' '[:lower:] ' | tr -s ' '
}
# expect_texts <shot> <what> then pairs of "x y w h" and the word there.
expect_texts() {
  local name=$1 what=$2 read; shift 2
  while [ $# -gt 0 ]; do
    read=$(read_control "$name" $1)
    # A short word alone reads better as one word than as a line.
    [[ "$read" == *"$2"* ]] || read=$(read_control "$name" $1 8)
    [[ "$read" == *"$2"* ]] || fail "$what: '$2' expected at ($1), read '$read'"
    shift 2
  done
}
MENU_BAR="0 -22 460 22"
expect_window() {  # expect_window <shot> <what> <language>
  OCR=eng; [ "$3" = de ] && OCR=deu
  if [ "$3" = en ]; then
    expect_texts "$1" "$2" "700 355 67 19" step "700 411 67 19" run "700 443 67 19" stop \
      "700 499 67 19" quit "258 10 124 26" distances "396 10 154 26" steps \
      "563 10 203 26" speed "428 46 100 24" "4 steps" "$MENU_BAR" picture "$MENU_BAR" arrangement \
      "$MENU_BAR" language
  else
    expect_texts "$1" "$2" "700 355 67 19" step "700 411 67 19" lauf "700 443 67 19" stop \
      "700 499 67 19" ende "258 10 124 26" entfernungen "396 10 154 26" schrittzahl \
      "563 10 203 26" schwind "428 46 100 24" "4 schritte" "$MENU_BAR" bild \
      "$MENU_BAR" anordnung "$MENU_BAR" sprache
  fi
}
# The field's text as the clipboard gets it from the field.
field_text() {
  click_into_field "$1"
  xdotool key ctrl+a ctrl+c
  xclip -o -selection clipboard
}
# read_window <id>: the text the window shows, read by OCR, in lower case.
read_window() {
  import -window root "$WORK/whole.png"
  convert "$WORK/whole.png" -crop "$(xwininfo -id "$1" | awk '/ Width:/ {w=$2} / Height:/ {h=$2}
    /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print w "x" h "+" x "+" y}')" \
    +repage -resize 400% -colorspace Gray "$WORK/read.png"
  tesseract "$WORK/read.png" - -l "$OCR" --psm 6 2>/dev/null | tr '[:upper:]\n' '[:lower:] '
}
# The error box's text as it shows it.
error_box_text() {
  wait_for_error_box
  local box
  box=$(error_boxes | head -n 1)
  wmctrl -i -a "$box"
  wait_until "error box does not take the keyboard" window_active "$box"
  read_window "$box"
  close_error_boxes
  wait_until "error box still open" no_error_box
}
# The information dialog through the menu bar's "Info" (after "Ende",
# "Bild", "Ansicht", "Anordnung" and "Quellen …"), its text read, then OK.
expect_information() {  # expect_information <title> <word>
  OCR=eng; [[ "$1" == Info* ]] && OCR=deu
  xdotool key --delay 150 F10 Right Right Right Right Right Return
  wait_until "no active window '$1'" active_titled "$1"
  DIALOG=$ACTIVE
  read_window "$DIALOG" >"$WORK/info.txt"
  grep -qF "$2" "$WORK/info.txt" || fail "information dialog: '$2' expected, read '$(cat "$WORK/info.txt")'"
  xdotool key Return
  wait_until "information dialog still open" no_window_titled "$1"
}
# The menu "Sprache" / "Language" (the bar's seventh item) opened from the
# keyboard, and the language chosen by its mnemonic.
choose_language() {  # choose_language <d|e>
  xdotool key --delay 150 F10 Right Right Right Right Right Right Return
  wait_until "the language menu does not open" menu_open
  xdotool key "$1"
}
menu_open() { [ "$(xdotool search --onlyvisible --pid "$PID" 2>/dev/null | wc -l)" -gt 1 ]; }
end_program() {
  click_control 696 496 75 25
  wait_for_exit
}

run_in() {  # run_in <language of the desktop> <expected language>
  export HOME=$WORK/home_$1 XDG_CONFIG_HOME=$WORK/home_$1/config
  mkdir -p "$XDG_CONFIG_HOME"
  LANG=$1 LC_ALL= LC_MESSAGES= LANGUAGE= start_program
  locate_panels
  shot lang
  expect_window lang "LANG=$1" "$2"
  local number="1,00" message="abc' ist kein gültiger gleitkommawert"
  [ "$2" = en ] && number="1.00" message="abc' is not a valid number"
  [ "$(field_text 1)" = "$number" ] || fail "LANG=$1: field 1 shows '$(field_text 1)', not $number"
  if [ "$2" = en ]; then
    expect_information "About the program" "a program for physics lessons"
  else
    expect_information "Information zum Programm" "ein programm für den physikunterricht"
  fi
  type_into_field 1 abc
  click_control 696 352 75 25
  error_box_text >"$WORK/box.txt"
  grep -qF "$message" "$WORK/box.txt" || fail "LANG=$1: error box says '$(cat "$WORK/box.txt")'"
  type_into_field 1 "$number"
}

start_window_manager
run_in en_US.UTF-8 en
end_program
run_in de_DE.UTF-8 de
end_program
run_in C.UTF-8 de

# Switched to English in the running window: every text at once.
choose_language e
reads_quit() { OCR=eng; [[ "$(read_control "$1" 696 496 75 25)" == *quit* ]]; }
reads_ende() { OCR=deu; [[ "$(read_control "$1" 696 496 75 25)" == *ende* ]]; }
shot_until switched "the window's texts did not turn English" reads_quit switched
expect_window switched "after switching to English" en
[ "$(field_text 2)" = "1.00" ] || fail "after switching: field 2 shows '$(field_text 2)'"
expect_information "About the program" "a program for physics lessons"
end_program
# The next start keeps it, whatever the desktop says.
LANG=C.UTF-8 start_program
locate_panels
shot kept
expect_window kept "the start after switching" en
choose_language d
shot_until back "the window's texts did not turn German again" reads_ende back
expect_window back "after switching back to German" de
end_program
echo "PASS"
