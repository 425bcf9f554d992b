#!/bin/sh
# The picture baker's command line; see README.md beside this file.
PYTHONPATH="$(dirname "$0")" exec /usr/bin/python3 -B -m baker "$@"
