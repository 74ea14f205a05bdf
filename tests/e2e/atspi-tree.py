#!/usr/bin/env python3
"""Prints the AT-SPI tree of one application, a line per object: depth, role, name and
the object's actions, read over the accessibility bus with gdbus (no bindings needed).
   atspi-tree.py BUS_ADDRESS APPLICATION_NAME [press NAME]"""
import ast
import re
import subprocess
import sys

ADDRESS = sys.argv[1]


def call(dest, path, method, *args):
    out = subprocess.run(['gdbus', 'call', '--address', ADDRESS, '--dest', dest,
                          '--object-path', path, '--method', method, *args],
                         capture_output=True, text=True, timeout=10, check=True).stdout.strip()
    # GVariant text as Python literals: type words and variant brackets away.
    out = re.sub(r"\b(objectpath|uint32|int32|uint64|int64|byte|boolean)\s", "", out)
    out = re.sub(r"@\S+\s", "", out)
    if out.startswith('(<') and out.endswith('>,)'):
        out = '(' + out[2:-3] + ',)'
    out = re.sub(r"\btrue\b", "True", re.sub(r"\bfalse\b", "False", out))
    return ast.literal_eval(out)


def name(dest, path):
    return call(dest, path, 'org.freedesktop.DBus.Properties.Get', 'org.a11y.atspi.Accessible',
                'Name')[0]


def children(dest, path):
    return call(dest, path, 'org.a11y.atspi.Accessible.GetChildren')[0]


def actions(dest, path):
    try:
        return [a[0] for a in call(dest, path, 'org.a11y.atspi.Action.GetActions')[0]]
    except subprocess.CalledProcessError:
        return []


def walk(dest, path, depth, found):
    role = call(dest, path, 'org.a11y.atspi.Accessible.GetRoleName')[0]
    label = name(dest, path)
    found.append((depth, role, label, actions(dest, path), dest, path))
    if depth < 8:
        for child_dest, child_path in children(dest, path):
            walk(child_dest, child_path, depth + 1, found)


def main():
    app_name = sys.argv[2]
    for dest, path in children('org.a11y.atspi.Registry', '/org/a11y/atspi/accessible/root'):
        if name(dest, path) != app_name:
            continue
        found = []
        walk(dest, path, 0, found)
        if len(sys.argv) == 5 and sys.argv[3] == 'press':
            for _, role, label, acts, d, p in found:
                if label == sys.argv[4] and acts:
                    print(call(d, p, 'org.a11y.atspi.Action.DoAction', '0'))
                    return 0
            return 1
        for depth, role, label, acts, _, _ in found:
            print(f"{depth}|{role}|{label}|{','.join(acts)}")
        return 0
    return 1


sys.exit(main())
