"""Keeps the results of slow conversions from one build to the next."""

import hashlib
import inspect


class Cache:
    def __init__(self, folder):
        folder.mkdir(parents=True, exist_ok=True)
        self.folder = folder
        self.used = set()

    def __call__(self, convert, *inputs):
        """`convert(*inputs)`, from bytes to bytes."""
        digest = hashlib.sha256(inspect.getsource(convert).encode())
        for each in inputs:
            digest.update(hashlib.sha256(each).digest())
        file = self.folder / digest.hexdigest()
        if not file.exists():
            draft = file.with_suffix(".new")
            draft.write_bytes(convert(*inputs))
            draft.rename(file)
        self.used.add(file)
        return file.read_bytes()

    def drop_unused(self):
        for file in set(self.folder.iterdir()) - self.used:
            file.unlink()
