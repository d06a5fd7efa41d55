#!/usr/bin/env bash
# Looks for what bash 3.2 lacks in the project's shell code. macOS's /bin/bash is 3.2 and so is
# its /bin/sh, which runs the Makefile's recipes; `make demo` and `make test` run both there, and
# nothing else shows such a construct before a Mac user meets it.
#
#   tools/check_bash32.sh [file...]     (default: tools/*.sh and the Makefile's recipes)
#
# Prints file:line, what is wrong and the line itself, for each finding; exits 1 when there is
# one. It reads the code only: comments, the text of quoted strings (expansions inside double
# quotes are read) and here-documents with a quoted delimiter are skipped, so the Python and
# CMake the scripts carry do not count. What a script builds at run time it cannot see.
# It runs under bash 3.2 and any POSIX awk itself (macOS's is the one true awk).
set -euo pipefail
cd "$(dirname "$0")/.."

[[ $# -gt 0 ]] || set -- tools/*.sh Makefile

# The lexer keeps, of each line, what the shell reads as code: it follows quotes, $( ), ${ },
# comments and here-documents across lines. The checks then match that text. The program is in
# single quotes, so it holds no apostrophe (\047 in a string stands for one).
# shellcheck disable=SC2016 # the $ in it are awk's
program='
function push(kind) { sp++; st[sp] = kind; dp[sp] = 0 }

function lex(line,    out, i, n, ch, nx, t, j, word, q) {
  out = ""; n = length(line); i = 1
  while (i <= n) {
    ch = substr(line, i, 1); nx = substr(line, i + 1, 1); t = st[sp]
    if (t == "s") { if (ch == "\047") { out = out ch; sp-- } i++; continue }
    if (t == "a") {
      if (ch == "\\") { out = out ch nx; i += 2; continue }
      if (ch == "\047") sp--
      out = out ch; i++; continue
    }
    if (ch == "\\") {
      if (t != "d" && t != "h") out = out ch nx
      i += 2; continue
    }
    if (ch == "$" && nx == "(") { push("x"); out = out "$("; i += 2; continue }
    if (ch == "$" && nx == "{") { push("b"); out = out "${"; i += 2; continue }
    if (t == "d" || t == "h") {
      if (ch == "\"" && t == "d") { out = out ch; sp--; i++; continue }
      if (ch == "$") {   # $name and the special parameters are code; the rest is text
        out = out ch; i++
        while (i <= n && substr(line, i, 1) ~ /[A-Za-z0-9_@*#?!-]/) { out = out substr(line, i, 1); i++ }
        out = out " "; continue
      }
      i++; continue
    }
    if (ch == "\047") { push("s"); out = out ch; i++; continue }
    if (ch == "$" && nx == "\047") { push("a"); out = out "$\047"; i += 2; continue }
    if (ch == "\"") { push("d"); out = out ch; i++; continue }
    if (t == "x") {
      if (ch == "(") dp[sp]++
      else if (ch == ")") { if (dp[sp] == 0) { sp--; out = out ch; i++; continue } dp[sp]-- }
    }
    if (t == "b") {
      if (ch == "{") dp[sp]++
      else if (ch == "}") { if (dp[sp] == 0) { sp--; out = out ch; i++; continue } dp[sp]-- }
    }
    if (ch == "#" && t != "b" && (i == 1 || substr(line, i - 1, 1) ~ /[ \t;&|(]/)) break
    if (t == "c" && ch == "<" && nx == "<" && substr(line, i + 2, 1) != "<") {
      j = i + 2; hdash = 0; q = 0; word = ""
      if (substr(line, j, 1) == "-") { hdash = 1; j++ }
      while (substr(line, j, 1) ~ /[ \t]/) j++
      if (substr(line, j, 1) ~ /[\047"\\]/) { q = 1; j++ }
      while (substr(line, j, 1) ~ /[A-Za-z0-9_]/) { word = word substr(line, j, 1); j++ }
      if (word ~ /^[A-Za-z_]/) {
        if (q && substr(line, j, 1) ~ /[\047"]/) j++
        hword = word; hquoted = q
        out = out "<<" word " "; i = j; continue
      }
    }
    out = out ch; i++
  }
  return out
}

function finding(what) {
  printf "%s:%d: %s\n    %s\n", file, FNR, what, raw
  found++
}

BEGIN {
  sp = 1; st[1] = "c"; hword = ""; inhere = ""; found = 0; nre = 0
  S = "(^|[;&|( \t])"   # where a command starts
  R[++nre] = S "(declare|typeset|local|readonly)([ \t]+-[A-Za-z]+)*[ \t]+-[A-Za-z]*A"
  M[nre] = "associative arrays (declare -A) need bash 4"
  R[++nre] = S "(declare|typeset|local)([ \t]+-[A-Za-z]+)*[ \t]+-[A-Za-z]*n"
  M[nre] = "namerefs (declare -n) need bash 4.3"
  R[++nre] = S "(declare|typeset|local)([ \t]+-[A-Za-z]+)*[ \t]+-[A-Za-z]*[lu]"
  M[nre] = "the -l and -u attributes need bash 4: convert case with tr"
  R[++nre] = S "(declare|typeset)([ \t]+-[A-Za-z]+)*[ \t]+-[A-Za-z]*g"
  M[nre] = "declare -g needs bash 4.2"
  R[++nre] = S "local[ \t]+-([ \t;]|$)"
  M[nre] = "local - needs bash 4.4"
  R[++nre] = S "(mapfile|readarray)([ \t;]|$)"
  M[nre] = "mapfile and readarray need bash 4: read the lines in a while-read loop"
  R[++nre] = "[$][{][#!]?[A-Za-z_@*][A-Za-z0-9_]*([[][^]]*[]])?(,|\\^)"
  M[nre] = "case conversion (${x,,}, ${x^^}) needs bash 4: use tr"
  R[++nre] = "[|]&"
  M[nre] = "|& needs bash 4: write 2>&1 |"
  R[++nre] = "&>>"
  M[nre] = "&>> needs bash 4: write >>file 2>&1"
  R[++nre] = ";;?&"
  M[nre] = "the case terminators ;& and ;;& need bash 4"
  R[++nre] = "[$][{]#?[A-Za-z_][A-Za-z0-9_]*[[][ \t]*-"
  M[nre] = "negative array subscripts need bash 4.2 or later: use ${a[${#a[@]}-1]}"
  R[++nre] = "(^|[^A-Za-z0-9_])[A-Za-z_][A-Za-z0-9_]*[[][ \t]*-[0-9]+[]]\\+?="
  M[nre] = "negative array subscripts need bash 4.3"
  R[++nre] = "=~[ \t]*[\047\"]"
  M[nre] = "a quoted regex after =~ matches as plain text: keep the regex in a variable, [[ $x =~ $re ]]"
  R[++nre] = "=~[ \t]+[^ \t\"\047$][^ \t]*[()|]"
  M[nre] = "parentheses or | in a regex written after =~ are read differently by bash versions: keep the regex in a variable, [[ $x =~ $re ]]"
  R[++nre] = S "coproc([ \t]|$)"
  M[nre] = "coproc needs bash 4"
  R[++nre] = S "wait[ \t]+-[A-Za-z]*[nfp]"
  M[nre] = "wait -n, -f and -p need bash 4.3 or later"
  R[++nre] = S "(\\[\\[?|test)[ \t]+(![ \t]+)?-[vR][ \t]"
  M[nre] = "the -v and -R tests need bash 4.2 or later: test ${name+set} instead"
  R[++nre] = "[$][{][A-Za-z_@*][A-Za-z0-9_]*([[][^]]*[]])?@[QEPAaKkUuL][}]"
  M[nre] = "the @ transformations (${x@Q}) need bash 4.4 or later"
  R[++nre] = "(^|[ \t])[{][A-Za-z_][A-Za-z0-9_]*[}][<>]"
  M[nre] = "descriptors named by a variable ({fd}>file) need bash 4.1"
  R[++nre] = "[$][{]?(EPOCHSECONDS|EPOCHREALTIME|BASHPID|BASH_ARGV0|SRANDOM|BASH_LOADABLES_PATH|READLINE_ARGUMENT)([^A-Za-z0-9_]|$)"
  M[nre] = "this variable does not exist in bash 3.2"
  R[++nre] = "[{][^{} \t$]*[.][.][^{} \t]*[.][.][^{} \t]*[}]"
  M[nre] = "a brace range with a step ({1..9..2}) needs bash 4"
  R[++nre] = "[{]-?0[0-9]+[.][.]"
  M[nre] = "a zero-padded brace range ({01..10}) needs bash 4"
  R[++nre] = "[$][{][A-Za-z_][A-Za-z0-9_]*:[^-=?+:}][^:}]*:[ \t]*-"
  M[nre] = "a negative length in ${x:offset:-n} needs bash 4.2"
  R[++nre] = "[$]\047[^\047]*[\\\\][uU]"
  M[nre] = "\\u escapes in $\047...\047 need bash 4.2 (and a UTF-8 locale): spell the bytes as \\xNN"
  R[++nre] = S "printf[ \t]+-v[ \t]+[A-Za-z_][A-Za-z0-9_]*[[]"
  M[nre] = "printf -v into an array element needs bash 4.1"
  R[++nre] = S "read([ \t]+-[A-Za-z]+)*[ \t]+-[A-Za-z]*[Ni]"
  M[nre] = "read -N and -i need bash 4"
  # shopt options that bash 3.2 does not know: its shopt fails on them, and errexit ends the script.
  SHOPT = S "shopt[ \t]+(-[a-z]+[ \t]+)*(globstar|lastpipe|inherit_errexit|autocd|checkjobs|dirspell|direxpand|globasciiranges|globskipdots|localvar_inherit|localvar_unset|assoc_expand_once|progcomp_alias|noexpand_translation|patsub_replacement|varredir_close|complete_fullquote|compat3[2-9]|compat[45][0-9])"
  # A job count is wanted on every system, and macOS has no nproc.
  NPROC = S "nproc([ \t;)]|$)"
  SETU = S "set[ \t]+(-[A-Za-z]*u|(.*[ \t])?-o[ \t]+nounset)"
}

{
  raw = $0; sub(/^[ \t]+/, "", raw); text = $0
  if (inhere != "") {   # a here-document body
    body = $0
    if (hdash) sub(/^\t+/, "", body)
    if (body == inhere) { inhere = ""; if (!hquoted) sp--; next }
    if (hquoted) next
  }
  if (recipes) {   # only recipe lines are shell, each one a script of its own, with $$ for $
    if (text !~ /^\t/) { sp = 1; st[1] = "c"; cont = 0; next }
    if (!cont) { sp = 1; st[1] = "c" }
    sub(/^\t[@+-]*/, "", text); gsub(/[$][$]/, "$", text)
    cont = (text ~ /\\$/)
  }
  code = lex(text)
  if (hword != "") { inhere = hword; hword = ""; if (!hquoted) push("h") }
  for (k = 1; k <= nre; k++) if (code ~ R[k]) finding(M[k])
  if (code ~ SHOPT && code !~ /[|][|]/)
    finding("an option bash 3.2 lacks: its shopt fails, and errexit ends the script; add 2>/dev/null || true")
  if (code ~ NPROC && code !~ /[|][|]/)
    finding("macOS has no nproc: fall back to getconf _NPROCESSORS_ONLN, sysctl -n hw.ncpu, then a number")
  if (code ~ SETU) nounset = 1
  lines[FNR] = code; raws[FNR] = raw
  # Arrays that may be empty: made empty, or declared with -a and no value, or read with read -a.
  rest = code
  while (match(rest, /(^|[^A-Za-z0-9_])[A-Za-z_][A-Za-z0-9_]*=[(][ \t]*[)]/)) {
    name = substr(rest, RSTART, RLENGTH); sub(/^[^A-Za-z_]/, "", name); sub(/=.*/, "", name)
    empty[name] = 1; rest = substr(rest, RSTART + RLENGTH)
  }
  rest = code
  while (match(rest, /(^|[;&|( \t])(local|declare|typeset|read)([ \t]+-[A-Za-z]+)*[ \t]+-[A-Za-z]*a[A-Za-z]*[ \t]+[A-Za-z_][A-Za-z0-9_]*/)) {
    name = substr(rest, RSTART, RLENGTH); sub(/.*[ \t]/, "", name)
    after = substr(rest, RSTART + RLENGTH, 3)
    if (after !~ /^=[(][^)]/) empty[name] = 1
    rest = substr(rest, RSTART + RLENGTH)
  }
}

END {
  if (nounset) {
    for (name in empty) {
      use = "[$][{]" name "[[][@*][]][}]"
      safe = "[$][{]" name "[[][@*][]]:?[+]\"[$][{]" name "[[][@*][]][}]\"[}]"
      for (n = 1; n <= FNR; n++) {
        code = lines[n]; gsub(safe, "", code)
        if (code ~ use) {
          printf "%s:%d: %s\n    %s\n", file, n, "${" name "[@]} of an array that may be empty is an unbound variable under set -u before bash 4.4: write ${" name "[@]+\"${" name "[@]}\"}", raws[n]
          found++
        }
      }
    }
  }
  exit (found > 0 ? 1 : 0)
}
'

findings=0 files=0
for file in "$@"; do
  [[ -f "$file" ]] || { printf 'check_bash32: no file %s\n' "$file" >&2; exit 2; }
  recipes=0
  case "${file##*/}" in Makefile | GNUmakefile | *.mk) recipes=1 ;; esac
  files=$((files + 1))
  awk -v file="$file" -v recipes="$recipes" "$program" "$file" || findings=$((findings + 1))
done
if [[ "$findings" -gt 0 ]]; then
  printf 'check_bash32: findings in %d of %d files (see above)\n' "$findings" "$files" >&2
  exit 1
fi
printf 'check_bash32: %d files, nothing bash 3.2 lacks\n' "$files" >&2
