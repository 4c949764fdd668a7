#!/usr/bin/python3
"""Checks that the database engines raise no text worded for users.

Engines raise db::DatabaseError with the driver's text and codes, or a kind of failure with an
English technical text; the Portuguese users read is written above them (src/wording). A string
literal with a letter outside ASCII inside src/database/engines is a user's wording in the wrong
layer. Prints every one found and exits 1 when there is one.
"""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
engines = os.path.join(root, "src", "database", "engines")
# Comments first, so that a quote inside one is not read as a literal; then the literals.
comment = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
literal = re.compile(r'"(?:\\.|[^"\\\n])*"')

found = []
for dirpath, _, names in os.walk(engines):
    for name in sorted(names):
        if not name.endswith((".h", ".cpp")):
            continue
        path = os.path.join(dirpath, name)
        text = open(path, encoding="utf-8").read()
        code = comment.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)
        for match in literal.finditer(code):
            if any(ord(c) > 127 for c in match.group(0)):
                line = code.count("\n", 0, match.start()) + 1
                found.append(f"{os.path.relpath(path, root)}:{line}: {match.group(0)}")

for entry in found:
    print(entry)
sys.exit(1 if found else 0)
