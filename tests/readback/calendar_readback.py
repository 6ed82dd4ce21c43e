#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calendar file (vellanor --calendar), read back by python3-icalendar: its required
properties, its events against the chart's data for the same days, stable UIDs, the alarm,
and bad input.

Usage: calendar_readback.py EXECUTABLE
"""
import csv
import datetime
import io
import os
import subprocess
import sys
import tempfile

import icalendar

exe = sys.argv[1]
failures = []
NAMES = {"physical": "Physical", "emotional": "Emotional", "intellectual": "Intellectual"}


def expect(condition, message):
    if not condition:
        failures.append(message)


def run(*args, check=True):
    done = subprocess.run([exe, *args], capture_output=True)
    if check and done.returncode != 0:
        sys.exit(f"FAILED: vellanor {' '.join(args)} gave {done.returncode}: {done.stderr}")
    return done


def events_of(data):
    calendar = icalendar.Calendar.from_ical(data)
    for prop in ("VERSION", "PRODID"):
        expect(prop in calendar, f"the calendar has {prop}")
    expect(str(calendar["VERSION"]) == "2.0", "iCalendar version 2.0")
    events = calendar.walk("VEVENT")
    # icalendar notes every property it could not parse in the component's errors.
    for component in calendar.walk():
        expect(not component.errors, f"{component.name}: {component.errors}")
    for event in events:
        # RFC 5545: UID and DTSTAMP are required, DTSTART with METHOD; all-day events are dates.
        for prop in ("UID", "DTSTAMP", "DTSTART", "DTEND", "SUMMARY"):
            expect(prop in event, f"{event.get('UID')}: has {prop}")
        start = event.decoded("DTSTART")
        end = event.decoded("DTEND")
        expect(type(start) is datetime.date and end - start == datetime.timedelta(days=1),
               f"{event.get('UID')}: an all-day event")
    return events


birth, first, days = "1990-01-05", "2026-12-15", 365
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "critical.ics")
    run("--calendar", path, "--birth", birth, "--from", first, "--days", str(days))
    with open(path, "rb") as f:
        data = f.read()
    expect(b"\r\n" in data and data.startswith(b"BEGIN:VCALENDAR\r\n"), "CR LF lines")
    events = events_of(data)
    # The same days from the chart's data.
    table = list(csv.DictReader(io.StringIO(run(
        "--chart", "--format", "csv", "--birth", birth, "--start", first, "--days",
        str(days)).stdout.decode(), newline="")))
    expected = {}
    for row in table:
        day = datetime.date.fromisoformat(row["date"])
        if row["triple_kind"]:
            expected[(day, "triple-" + row["triple_kind"])] = "triple " + row["triple_kind"]
        critical = [NAMES[c] for c in NAMES if row[c + "_state"] == "Critical"]
        if critical:
            expected[(day, "critical")] = ", ".join(critical)
    found = {}
    for event in events:
        uid = str(event["UID"])
        day = event.decoded("DTSTART")
        kind = uid.split(f"-{day.isoformat()}-")[-1].split("@")[0]
        expect(uid.startswith(f"vellanor-{birth}-{day.isoformat()}-"), f"UID {uid} names both days")
        found[(day, kind)] = str(event["SUMMARY"])
    expect(set(found) == set(expected),
           f"events = chart days: missing {sorted(set(expected) - set(found))[:3]}, "
           f"extra {sorted(set(found) - set(expected))[:3]}")
    for key, words in expected.items():
        expect(key in found and words in found[key], f"{key}: summary {found.get(key)} names {words}")
    expect(len(events) == len(found), "one event per day and kind")
    expect(any(k[1].startswith("triple") for k in found), "the year holds a triple day")

    # Importing again: the same UIDs for the same days, also from a range that overlaps.
    later = os.path.join(folder, "later.ics")
    run("--calendar", later, "--birth", birth, "--from", "2027-01-01", "--days", "30")
    with open(later, "rb") as f:
        again = {str(e["UID"]) for e in events_of(f.read())}
    expect(again and again <= {str(e["UID"]) for e in events}, "UIDs are stable")

    # --remind: an alarm at 08:30 on the day before.
    reminded = events_of(run("--calendar", "-", "--birth", birth, "--from", first, "--days", "20",
                             "--remind", "08:30").stdout)
    for event in reminded:
        alarms = event.walk("VALARM")
        expect(len(alarms) == 1, f"{event['UID']}: one alarm")
        for alarm in alarms:
            trigger = alarm.decoded("TRIGGER")
            expect(datetime.datetime.combine(event.decoded("DTSTART"), datetime.time()) + trigger
                   == datetime.datetime.combine(event.decoded("DTSTART") - datetime.timedelta(1),
                                                datetime.time(8, 30)), f"alarm {trigger}")
            expect(str(alarm["ACTION"]) == "DISPLAY" and "DESCRIPTION" in alarm, "display alarm")

    # Written to a file as to standard output, and streamed: ten years hold many events.
    decade = os.path.join(folder, "decade.ics")
    run("--calendar", decade, "--birth", birth, "--from", "2020-01-01", "--days", "3653")
    with open(decade, "rb") as f:
        written = events_of(f.read())
    streamed = events_of(run("--calendar", "-", "--birth", birth, "--from", "2020-01-01",
                             "--days", "3653").stdout)
    expect(len(written) > 500 and [str(e["UID"]) for e in written] ==
           [str(e["UID"]) for e in streamed], "a file and standard output hold the same events")
    os.remove(decade)

    # A range without a critical day: no file (a calendar must hold a component), said on
    # standard error, exit status 0.
    empty = os.path.join(folder, "empty.ics")
    for target in (empty, "-"):
        done = run("--calendar", target, "--birth", birth, "--from", "2027-01-08", "--days", "2")
        expect(done.stdout == b"" and b"no critical day falls in 2027-01-08 to 2027-01-09" in
               done.stderr, f"{target}: an empty range is said, got {done.stderr!r}")
    expect(not os.path.exists(empty), "an empty range writes no file")

    # The default range: 365 days from today.
    today = datetime.date.today()
    default = events_of(run("--calendar", "-", "--birth", "1950-03-03").stdout)
    expect(default and min(e.decoded("DTSTART") for e in default) >= today and
           max(e.decoded("DTSTART") for e in default) < today + datetime.timedelta(365),
           "the default range is the 365 days from today")

    # Bad input: one line, exit status 2, and no file left behind.
    os.mkdir(os.path.join(folder, "ro"))
    os.chmod(os.path.join(folder, "ro"), 0o500)
    bad = [("--remind", "25:00"), ("--remind", "8:30"), ("--days", "0"), ("--from", "1989-12-31"),
           ("--days", "99999999999"), ("--start", "2000-01-01")]
    for args in bad:
        done = run("--calendar", path, "--birth", birth, *args, check=False)
        expect(done.returncode == 2 and done.stderr.startswith(b"vellanor: "),
               f"{args}: exit 2, got {done.returncode} {done.stderr!r}")
    targets = [os.path.join(folder, "missing", "x.ics") if os.geteuid() == 0 else
               os.path.join(folder, "ro", "x.ics"), folder]
    if os.geteuid() != 0:
        for target in targets:
            done = run("--calendar", target, "--birth", birth, check=False)
            expect(done.returncode == 2 and b"could not be written" in done.stderr,
                   f"{target}: unwritable, got {done.returncode} {done.stderr!r}")
    else:
        done = run("--calendar", folder, "--birth", birth, check=False)
        expect(done.returncode == 2 and b"could not be written" in done.stderr,
               f"a folder as FILE: got {done.returncode} {done.stderr!r}")
    # A folder that is not there is said, and not made.
    for target in [os.path.join(folder, "missing", "x.ics"),
                   os.path.join(folder, "missing", "deeper", "x.ics")]:
        done = run("--calendar", target, "--birth", birth, check=False)
        expect(done.returncode == 2 and b"could not be written" in done.stderr,
               f"{target}: a missing folder, got {done.returncode} {done.stderr!r}")
    expect(sorted(os.listdir(folder)) == ["critical.ics", "later.ics", "ro"], "no stray files")

for failure in failures[:20]:
    print("FAILED:", failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
