#!/usr/bin/env python3
"""scripts/check_layers.py on small source trees: what passes, what fails and what it prints."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check_layers.py")
FOLDERS = ("engine", "platform", "shell", "services", "economy", "poker", "keno", "lobby", "tutorials",
           "startup", "scenes")


def run_on(files):
    """Runs the checker on a tree of every folder plus these files ({path: text}): (status, output)."""
    with tempfile.TemporaryDirectory() as root:
        for folder in FOLDERS:
            os.makedirs(os.path.join(root, "src", folder))
        os.makedirs(os.path.join(root, "app"))
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        done = subprocess.run([sys.executable, CHECKER, "--root", root, "--summary"], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class CheckLayersTest(unittest.TestCase):
    def test_includes_down_the_order_or_outside_src_pass(self):
        status, output = run_on({
            "src/engine/event.h": "#pragma once\n",
            "src/shell/dialog.cpp": '#include <string>\n#include "engine/event.h"\n#include "nlohmann/json.hpp"\n',
            "app/main.cpp": '#include "scenes/register_all.h"\n#include "engine/event.h"\n',
        })
        self.assertEqual(status, 0, output)
        self.assertIn("every include follows", output)

    def test_an_include_up_the_order_fails_with_its_file_line_and_folders(self):
        status, output = run_on({
            "src/economy/grant.cpp": '#include "engine/event.h"\n\n#include "lobby/menu.h"\n',
        })
        self.assertEqual(status, 1)
        self.assertIn('src/economy/grant.cpp:3: economy includes lobby above it: "lobby/menu.h"', output)
        self.assertIn("economy -> lobby: 1", output)

    def test_test_code_may_reach_anywhere(self):
        status, output = run_on({
            "src/engine/event_test.cpp": '#include "scenes/register_all.h"\n',
            "src/engine/engine_test_fixture.h": '#include "lobby/menu.h"\n',
        })
        self.assertEqual(status, 0, output)

    def test_a_folder_without_a_place_in_the_order_is_an_error(self):
        status, output = run_on({"src/extras/thing.h": "#pragma once\n"})
        self.assertNotEqual(status, 0)
        self.assertIn("src/extras has no place in ORDER", output)


if __name__ == "__main__":
    unittest.main()
