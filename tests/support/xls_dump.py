#!/usr/bin/python3
"""Prints an XLS workbook as an outside reader sees it, and fails on any complaint the reader logs.

xls_dump.py BOOK: sheet names, "rows columns" and the column widths of the first sheet, then one
line per row, cells tab-separated as "type:value", numbers, dates and blanks followed by "|format".

xls_dump.py --stream FILE NAME EXPECTED: the length of stream NAME of compound file FILE, and
"same" when it holds the bytes of file EXPECTED followed only by zeros.
"""
import io
import sys

import xlrd
import xlrd.compdoc


def fail_on_log(log):
    if log.getvalue():
        sys.stderr.write(log.getvalue())
        sys.exit(3)


def cell_text(book, sheet, r, c):
    cell = sheet.cell(r, c)
    fmt = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
    if cell.ctype == xlrd.XL_CELL_TEXT:
        return "text:" + cell.value
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return "number:%r|%s" % (cell.value, fmt)
    if cell.ctype == xlrd.XL_CELL_DATE:
        when = xlrd.xldate_as_datetime(cell.value, book.datemode)
        shown = when.date().isoformat() if when.time() == when.min.time() else when.isoformat(" ")
        return "date:%s|%s" % (shown, fmt)
    if cell.ctype == xlrd.XL_CELL_BOOLEAN:
        return "boolean:%s" % bool(cell.value)
    if cell.ctype == xlrd.XL_CELL_BLANK:
        return "blank:|" + fmt
    return "type%d:%r" % (cell.ctype, cell.value)


def dump_book(path):
    log = io.StringIO()
    book = xlrd.open_workbook(path, formatting_info=True, logfile=log)
    fail_on_log(log)
    sheet = book.sheet_by_index(0)
    print("\t".join(book.sheet_names()))
    print(sheet.nrows, sheet.ncols)
    print("\t".join(str(sheet.colinfo_map[c].width) if c in sheet.colinfo_map else "-"
                    for c in range(sheet.ncols)))
    for r in range(sheet.nrows):
        print("\t".join(cell_text(book, sheet, r, c) for c in range(sheet.ncols)))


def dump_stream(path, name, expected_path):
    log = io.StringIO()
    with open(path, "rb") as f:
        doc = xlrd.compdoc.CompDoc(f.read(), logfile=log)
    stream = doc.get_named_stream(name)
    fail_on_log(log)
    with open(expected_path, "rb") as f:
        expected = f.read()
    same = stream[:len(expected)] == expected and not stream[len(expected):].strip(b"\0")
    print(len(stream))
    print("same" if same else "differs")


sys.stdout.reconfigure(encoding="utf-8")
if sys.argv[1] == "--stream":
    dump_stream(*sys.argv[2:5])
else:
    dump_book(sys.argv[1])
