"""The one kind of failure that the baker reports without a traceback."""


class BakeError(Exception):
    """A fault in the sources or the tools, worded for whoever has to mend it."""
