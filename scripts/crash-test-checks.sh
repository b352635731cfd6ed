# shellcheck shell=bash
# Listings of a dictionary's contents as texts and the checks that a file is sound, for
# scripts/crash-test, which sources this file and provides $cli, $dir and fail.

# A pair's texts, read in the table its Reference selects (engine/UPairTexts.h).
text1_sql="CASE WHEN T.Reference = 2 THEN (SELECT Term FROM Term2 WHERE ID = T.Term1) ELSE (SELECT Term FROM Term1 WHERE ID = T.Term1) END"
text2_sql="CASE WHEN T.Reference = 1 THEN (SELECT Term FROM Term1 WHERE ID = T.Term2) ELSE (SELECT Term FROM Term2 WHERE ID = T.Term2) END"
pairs_sql="SELECT T.Reference, T.Profession, $text1_sql, $text2_sql, T.Comment, T.Article1,
  T.Article2, T.Key1, T.Key2, T.Modified FROM Translation AS T ORDER BY T.ID"
keywords_sql="SELECT 1, w.Term, p.Term FROM Keyword1 AS K LEFT JOIN Term1 AS w ON w.ID = K.Keyword
  LEFT JOIN Term1 AS p ON p.ID = K.Term
  UNION ALL SELECT 2, w.Term, p.Term FROM Keyword2 AS K LEFT JOIN Term2 AS w ON w.ID = K.Keyword
  LEFT JOIN Term2 AS p ON p.ID = K.Term"

# What a half-written transaction would leave: each row counts the faults of one kind.
faults_sql="SELECT 'pairs whose term row is missing', count(*) FROM Translation AS T
    WHERE ($text1_sql) IS NULL OR ($text2_sql) IS NULL
  UNION ALL SELECT 'Keyword1 rows whose term row is missing', count(*) FROM Keyword1
    WHERE Keyword NOT IN (SELECT ID FROM Term1) OR Term NOT IN (SELECT ID FROM Term1)
  UNION ALL SELECT 'Keyword2 rows whose term row is missing', count(*) FROM Keyword2
    WHERE Keyword NOT IN (SELECT ID FROM Term2) OR Term NOT IN (SELECT ID FROM Term2)
  UNION ALL SELECT 'Term1 rows missing from the trigram index', count(*) FROM Term1
    WHERE ID NOT IN (SELECT rowid FROM Term1Trigram)
  UNION ALL SELECT 'trigram rows of no Term1 row', count(*) FROM Term1Trigram
    WHERE rowid NOT IN (SELECT ID FROM Term1)
  UNION ALL SELECT 'Term2 rows missing from the trigram index', count(*) FROM Term2
    WHERE ID NOT IN (SELECT rowid FROM Term2Trigram)
  UNION ALL SELECT 'trigram rows of no Term2 row', count(*) FROM Term2Trigram
    WHERE rowid NOT IN (SELECT ID FROM Term2)
  UNION ALL SELECT 'Properties rows other than one', count(*) != 1 FROM Properties"

# Terms that neither a pair nor a keyword row uses: a user import writes none, as each row's
# terms go in with its pair.
orphans_sql="SELECT (SELECT count(*) FROM Term1 WHERE ID NOT IN (SELECT Term1 FROM Translation WHERE Reference != 2)
    AND ID NOT IN (SELECT Term2 FROM Translation WHERE Reference = 1)
    AND ID NOT IN (SELECT Keyword FROM Keyword1))
  + (SELECT count(*) FROM Term2 WHERE ID NOT IN (SELECT Term2 FROM Translation WHERE Reference != 1)
    AND ID NOT IN (SELECT Term1 FROM Translation WHERE Reference = 2)
    AND ID NOT IN (SELECT Keyword FROM Keyword2))"

# Copies a dictionary with its write-ahead log: a killed writer leaves committed pages there,
# and the reading checks leave them be. Side files of an earlier copy go first, since SQLite
# would replay a stale log onto the new file.
copy_dictionary() {
  rm -f "$2-wal" "$2-shm" "$2-journal"
  cp "$1" "$2"
  if [ -e "$1-wal" ]; then cp "$1-wal" "$2-wal"; fi
}

run_sql() {
  "$cli" sql "$1" "$2" || fail "tolvan-cli sql $1 fails on: $2"
}

# The listings of FILE in the folder DIR: pairs, terms and properties in the order of their
# IDs, keywords sorted.
dump() {
  local f=$1 d=$2
  mkdir -p "$d"
  run_sql "$f" "$pairs_sql" > "$d/pairs"
  run_sql "$f" "SELECT Term, Gender FROM Term1 ORDER BY ID" > "$d/term1"
  run_sql "$f" "SELECT Term, Gender FROM Term2 ORDER BY ID" > "$d/term2"
  run_sql "$f" "$keywords_sql" > "$d/keywords.unsorted"
  LC_ALL=C sort "$d/keywords.unsorted" > "$d/keywords"
  rm "$d/keywords.unsorted"
  run_sql "$f" "SELECT * FROM Properties" > "$d/props"
}

lines() { wc -l < "$1"; }
same() { cmp -s "$1" "$2"; }

# Whether the listings in two folders are the same; sets differing to the first that is not.
same_listings() {
  for differing in pairs term1 term2 keywords props; do
    same "$1/$differing" "$2/$differing" || return 1
  done
}

# Whether the lines of the first file begin the second.
is_prefix() {
  head -n "$(lines "$1")" "$2" | cmp -s - "$1"
}

# Opens as the program does (which recovers what a kill left), then asks SQLite and the
# cross-table checks.
opens_sound() {
  local f=$1
  "$cli" info "$f" > "$dir/info" 2>&1 || fail "tolvan-cli info exits $?: $(head -3 "$dir/info")"
  run_sql "$f" "PRAGMA integrity_check" > "$dir/integrity"
  [ "$(cat "$dir/integrity")" = ok ] || fail "PRAGMA integrity_check: $(head -5 "$dir/integrity")"
  run_sql "$f" "$faults_sql" > "$dir/faults"
  if awk -F'\t' '$2 != 0 { found = 1 } END { exit !found }' "$dir/faults"; then
    fail "$(awk -F'\t' '$2 != 0 { printf "%s: %s; ", $1, $2 }' "$dir/faults")"
  fi
}

# A rebuild from the pairs gives the same index as the one the pairs were written with, so a
# pair committed without its keyword rows, or rows without their pair, shows here.
keywords_agree_with_pairs() {
  copy_dictionary "$dir/dict.tvd" "$dir/rebuilt.tvd"
  "$cli" rebuild-keywords "$dir/rebuilt.tvd" > /dev/null 2>&1 || fail "rebuild-keywords of a copy fails"
  run_sql "$dir/rebuilt.tvd" "$keywords_sql" > "$dir/rebuilt-keywords"
  LC_ALL=C sort -o "$dir/rebuilt-keywords" "$dir/rebuilt-keywords"
  same "$dir/rebuilt-keywords" "$dir/after/keywords" ||
    fail "the keyword index does not match the pairs: a rebuild of a copy gives $dir/rebuilt-keywords"
  rm -f "$dir/rebuilt.tvd" "$dir/rebuilt.tvd-wal" "$dir/rebuilt.tvd-shm"
}
