#!/usr/bin/python3
"""Prints a DBF table as JSON lines, read by an outside reader: field names, then one record a line."""
import json
import sys

from dbfread import DBF


def plain(v):
    if hasattr(v, "isoformat"):
        return v.isoformat()
    if isinstance(v, bytes):
        return v.hex()
    if isinstance(v, float):
        return round(v, 6)
    if hasattr(v, "as_tuple"):
        return str(v)
    return v


table = DBF(sys.argv[1], encoding="cp949", char_decode_errors="strict", ignore_missing_memofile=False,
            load=True)
print(json.dumps(table.field_names, ensure_ascii=False))
for record in table.records:
    print(json.dumps({k: plain(v) for k, v in record.items()}, ensure_ascii=False))
