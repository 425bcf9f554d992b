"""Results kept between builds in the user's cache folder, named by what they were made from."""

import hashlib
import os
import tempfile
from pathlib import Path
from typing import Callable


def cached(kind: str, recipe: bytes, make: Callable[[Path], None]) -> Path:
    """The file or folder for `recipe`, which `make` creates at the given path the first time."""
    home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    entry = home / "happo" / kind / hashlib.sha256(recipe).hexdigest()[:32]
    if entry.exists():
        return entry

    # Made aside and renamed, so that a build running beside this one never sees half an entry.
    entry.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=entry.parent) as scratch:
        draft = Path(scratch) / "draft"
        make(draft)
        try:
            draft.rename(entry)
        except OSError:
            if not entry.exists():
                raise
    return entry
