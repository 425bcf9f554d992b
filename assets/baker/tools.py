"""Runs the outside programs that the baker relies on."""

import subprocess

from .errors import BakeError


def run(*command: str, **options) -> bytes:
    """What `command` prints."""
    try:
        return subprocess.run(command, check=True, capture_output=True, **options).stdout
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed; ./play installs it") from None
    except subprocess.CalledProcessError as failure:
        raise BakeError(f"{command[0]} failed:\n{failure.stderr.decode()}") from None
