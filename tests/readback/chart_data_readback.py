#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The chart's CSV and JSON, read back by Python's own csv and json modules, and checked
against the numbers of the printed chart (vellanor --chart) for the same days.

Usage: chart_data_readback.py EXECUTABLE
"""
import csv
import datetime
import io
import json
import subprocess
import sys

exe = sys.argv[1]
CYCLES = ("physical", "emotional", "intellectual")
WORDS = {"High", "Positive-Rising", "Positive-Dropping", "Critical", "Negative-Rising",
         "Negative-Dropping", "Low"}
failures = []


def run(*args, check=True):
    # Bytes decoded as they are, so that the CSV's line ends are seen as written.
    done = subprocess.run([exe, *args], capture_output=True)
    done.stdout, done.stderr = done.stdout.decode(), done.stderr.decode()
    if check and done.returncode != 0:
        sys.exit(f"FAILED: vellanor {' '.join(args)} gave {done.returncode}: {done.stderr}")
    return done


def expect(condition, message):
    if not condition:
        failures.append(message)


def printed_values(birth, start):
    """Date and the three printed values of each of the 50 lines of the text chart."""
    page = run("--chart", "--birth", birth, "--start", start).stdout.splitlines()
    lines = page[6:56]
    rows = []
    for line in lines:
        text = line[9:]
        rows.append((text[0:6].strip(), int(text[8:11]), int(text[12:15]), int(text[16:19])))
    return rows


def month_day(iso):
    d = datetime.date.fromisoformat(iso)
    return d.strftime("%b") + " " + str(d.day)


def state_word(rounded, trend):
    if rounded >= 16:
        return "High"
    if rounded >= 5:
        return "Positive-Rising" if trend == 1 else "Positive-Dropping"
    if rounded >= -4:
        return "Critical"
    if rounded >= -15:
        return "Negative-Rising" if trend == 1 else "Negative-Dropping"
    return "Low"


for birth, start in [("1990-01-05", "2002-07-08"), ("1600-01-01", "1600-01-01"),
                     ("1950-06-30", "2200-12-01")]:
    csv_text = run("--chart", "--format", "csv", "--birth", birth, "--start", start).stdout
    expect("\r\n" in csv_text, "CSV lines end in CR LF (RFC 4180)")
    rows = list(csv.DictReader(io.StringIO(csv_text, newline="")))
    doc = json.loads(run("--chart", "--format", "json", "--birth", birth, "--start", start).stdout)
    records = doc["days"]
    expect(len(rows) == 51 and len(records) == 51, f"{birth} {start}: 51 days of the window")
    expect(doc["birth"] == birth and doc["count"] == 51, "JSON names the birth date and count")
    printed = printed_values(birth, start)
    # The window moved back to end on 2200-12-31 starts where the printed chart starts.
    expect(rows[0]["date"] == doc["first"] and month_day(rows[0]["date"]) == printed[0][0],
           f"{birth} {start}: the data start on the printed chart's first day")
    birth_day = datetime.date.fromisoformat(birth)
    for i, (row, record) in enumerate(zip(rows, records)):
        expect(row["date"] == record["date"], f"CSV and JSON agree on the day {i}")
        day = datetime.date.fromisoformat(row["date"])
        expect(int(row["days_since_birth"]) == (day - birth_day).days == record["days_since_birth"],
               f"days since birth on {day}")
        kinds = set()
        for cycle in CYCLES:
            value = float(row[cycle + "_value"])
            rounded = int(row[cycle + "_rounded"])
            trend = int(row[cycle + "_trend"])
            j = record[cycle]
            expect((j["value"], j["rounded"], j["trend"], j["state"]) ==
                   (value, rounded, trend, row[cycle + "_state"]), f"{day} {cycle}: CSV = JSON")
            expect(abs(value - rounded) <= 0.5 and row[cycle + "_value"].count(".") == 1 and
                   len(row[cycle + "_value"].split(".")[1]) == 2, f"{day} {cycle}: two decimals")
            expect(row[cycle + "_state"] == state_word(rounded, trend), f"{day} {cycle}: word")
            kinds.add("high" if rounded > 15 else "low" if rounded < -15
                      else "critical" if abs(rounded) < 5 else "none")
        kind = kinds.pop() if len(kinds) == 1 else "none"
        kind = None if kind == "none" else kind
        expect(record["triple_kind"] == kind and record["triple"] == (kind is not None),
               f"{day}: triple kind {record['triple_kind']} (expected {kind})")
        expect(row["triple_kind"] == (kind or "") and row["triple"] == str(kind is not None).lower(),
               f"{day}: CSV triple")
        if i < 50:
            expect(printed[i][0] == month_day(row["date"]) and
                   printed[i][1:] == tuple(int(row[c + "_rounded"]) for c in CYCLES),
                   f"{day}: printed chart {printed[i]} = data")

# The worked example of the printed chart: 8 July 2002 for a birth on 5 January 1990.
row = next(csv.DictReader(io.StringIO(
    run("--chart", "--format", "csv", "--birth", "1990-01-05", "--start", "2002-07-08",
        "--days", "1").stdout, newline="")))
expect((row["days_since_birth"], row["physical_value"], row["emotional_value"],
        row["intellectual_value"]) == ("4567", "-7.97", "12.47", "12.36"), f"worked example {row}")

# The whole range, streamed: 1600-01-01 .. 2200-12-31.
whole = run("--chart", "--format", "csv", "--birth", "1600-01-01", "--start", "1600-01-01",
            "--days", "219511").stdout
whole_rows = list(csv.DictReader(io.StringIO(whole, newline="")))
expect(len(whole_rows) == 219511 and whole_rows[-1]["date"] == "2200-12-31",
       "the whole range ends on 2200-12-31")
# A value that rounds to zero is written as 0.00, never as -0.00.
negative_zeros = [row["date"] for row in whole_rows
                  if any(row[f"{cycle}_value"] == "-0.00"
                         for cycle in ("physical", "emotional", "intellectual"))]
expect(not negative_zeros, f"-0.00 written on {negative_zeros[:3]}")
json.loads(run("--chart", "--format", "json", "--birth", "1600-01-01", "--days", "219511",
               "--start", "1600-01-01").stdout)

# Bad input: one line and exit status 2.
for args in [("--format", "xml"), ("--format", "csv", "--days", "0"),
             ("--format", "csv", "--days", "219512"), ("--format", "json", "--days", "ten"),
             ("--days", "5"), ("--format", "csv", "--days", "4", "--start", "2200-12-30")]:
    done = run("--chart", "--birth", "1600-01-01", "--start", "1600-01-01", *args, check=False)
    expect(done.returncode == 2 and done.stdout == "" and
           done.stderr.startswith("vellanor: ") and done.stderr.count("\n") == 2,
           f"{args}: exit 2 and one line, got {done.returncode} {done.stderr!r}")

for failure in failures[:20]:
    print("FAILED:", failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
