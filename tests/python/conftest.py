"""Puts the freshly built module first on the import path."""

import os
import sys

MODULE_DIR = os.environ.get("VEXILO_MODULE_DIR")
if MODULE_DIR:
    sys.path.insert(0, MODULE_DIR)
