#!/usr/bin/env bash
# The goals' judge, on figures made up for it: a figure within its goal, one
# past it, one at it, one without a goal, a goal named for every platform and
# a goal whose figure never came.
#   judge_goals_test.sh <judge_goals.awk>
set -euo pipefail
judge=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cat >"$folder/goals" <<'GOALS'
# a comment, then a blank line

select_ratio                  1.5
startup_wall_ratio.PLATFORM   1.1
never_printed                 3
GOALS
printf '%s\n' 'select_ratio: 1.50' 'startup_wall_ratio.x11: 1.25' 'startup_wall_ratio.wayland: 0.90' \
    'no_goal: 7' | awk -v goals="$folder/goals" -v platforms="x11 wayland" -f "$judge" >"$folder/judged"
cat >"$folder/expected" <<'EXPECTED'
select_ratio: 1.50 (goal ≤ 1.5)
startup_wall_ratio.x11: 1.25 (goal ≤ 1.1, missed)
startup_wall_ratio.wayland: 0.90 (goal ≤ 1.1)
no_goal: 7
goals missed: startup_wall_ratio.x11 1.25 > 1.1; never_printed not measured (goal ≤ 3)
EXPECTED
diff -u "$folder/expected" "$folder/judged"

# Every goal met: the last line says so.
printf '%s\n' 'select_ratio: 1.00' 'startup_wall_ratio.x11: 1.00' 'never_printed: 3' |
    awk -v goals="$folder/goals" -v platforms="x11" -f "$judge" | tail -n 1 >"$folder/last"
echo 'goals missed: none' | diff -u - "$folder/last"
echo "judge_goals_test: passed"
