#!/usr/bin/env python3
"""Runs the layering checker on a small tree with one forbidden include of
each kind (and allowed ones beside them) and expects exactly the lines of
expected.txt, with the real table."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "..", "..", "..", "tools", "layering", "check_layering.py")


def run(root, *extra):
    return subprocess.run([sys.executable, CHECKER, "--root", root, *extra],
                          capture_output=True, text=True, check=False)


class CheckLayeringTest(unittest.TestCase):
    def test_reports_each_forbidden_kind_and_nothing_else(self):
        with open(os.path.join(HERE, "expected.txt"), encoding="utf-8") as handle:
            expected = handle.read().splitlines()
        result = run(os.path.join(HERE, "fixture"))
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout.splitlines(), expected)

    def test_a_tree_within_the_table_passes(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "game"))
            with open(os.path.join(root, "game", "a.cpp"), "w", encoding="utf-8") as handle:
                handle.write('#include <zlib.h>\n#include "platform/xapi/files/file_api.h"\n')
            result = run(root)
            self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_a_rule_naming_no_group_is_an_error_of_the_table(self):
        with tempfile.TemporaryDirectory() as root:
            table = os.path.join(root, "layers.toml")
            with open(table, "w", encoding="utf-8") as handle:
                handle.write('[[layer]]\nfolder = "game/"\nrules = ["allow nothing-known"]\n')
            result = run(root, "--table", table)
            self.assertEqual(result.returncode, 2)
            self.assertIn("names no group", result.stderr)


if __name__ == "__main__":
    unittest.main()
