#!/usr/bin/python3
"""Opens every DBF table given with an outside reader and reads all its records; prints one line
for each table that fails, and exits 1 when any did."""
import sys

from dbfread import DBF

failed = 0
for path in sys.argv[1:]:
    try:
        table = DBF(path, encoding="cp949", char_decode_errors="replace", load=True)
        len(table.records)
    except Exception as e:  # any failure of the reader is what we look for
        print(f"{path}: {type(e).__name__}: {e}")
        failed = 1
sys.exit(failed)
