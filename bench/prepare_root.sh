#!/usr/bin/env bash
# Lays out a drive root with a synthetic database of N entries for the benchmark:
# prepare_root.sh GROWDB SOURCE_DIR GRAPHICS_DIR N ROOT
# The database is made again only when the schema, the content or the tool changed.
set -euo pipefail
growdb="$1" source="$2" graphics="$3" entries="$4" root="$5"
folder="$root/drive_c/trelvik"
db="$folder/database/mandata.mdb"
mkdir -p "$folder/database"
ln -sfn "$graphics" "$folder/graphics"
if [ ! -f "$db" ] || [ "$source/content/schema.sql" -nt "$db" ] || [ "$growdb" -nt "$db" ] \
   || [ "$source/content/tables/entries.tsv" -nt "$db" ] || [ "$source/content/tables/indexes.tsv" -nt "$db" ]; then
  "$growdb" "$source/content/schema.sql" "$source/content/tables" "$entries" "$db"
fi
