# Prints the figures it reads ("name: value" lines), each with its goal where
# it has one, and ends with "goals missed: none" or with the goals missed,
# each with its figure. A goal whose figure never came counts as missed.
#   awk -v goals=FILE -v platforms="offscreen x11 wayland" -f judge_goals.awk
BEGIN {
    split(platforms, platform, " ")
    while ((getline line < goals) > 0) {
        if (line ~ /^[[:space:]]*(#|$)/)
            continue
        split(line, field, " ")
        if (field[1] ~ /PLATFORM/) {
            for (p = 1; p in platform; ++p) {
                name = field[1]
                sub(/PLATFORM/, platform[p], name)
                add(name, field[2])
            }
        } else
            add(field[1], field[2])
    }
    close(goals)
}

function add(name, most) {
    limit[name] = most
    order[++count] = name
}

/^[A-Za-z0-9_.]+: / {
    name = substr($1, 1, length($1) - 1)
    value[name] = $2
    if (name in limit) {
        verdict = ($2 + 0 <= limit[name] + 0) ? "" : ", missed"
        printf "%s: %s (goal ≤ %s%s)\n", name, $2, limit[name], verdict
    } else
        print
    next
}

{ print }

END {
    missed = ""
    for (k = 1; k <= count; ++k) {
        name = order[k]
        if (!(name in value))
            missed = missed sprintf("%s%s not measured (goal ≤ %s)", missed == "" ? "" : "; ", name, limit[name])
        else if (value[name] + 0 > limit[name] + 0)
            missed = missed sprintf("%s%s %s > %s", missed == "" ? "" : "; ", name, value[name], limit[name])
    }
    print "goals missed: " (missed == "" ? "none" : missed)
}
