"""Many accounts playing rate runs at once, each on a connection of its own that it keeps.

`play(addresses, players, seconds)` spreads the players over the processes at those addresses and
over a few client processes, and returns the runs ended and the time they took.
"""

import asyncio
import json
import multiprocessing
import time

CLIENT_PROCESSES = 4
BATTLES = 5


class Connection:
    """HTTP/1.1 kept alive, as a game's would be, with nothing between it and the bytes."""

    def __init__(self, address, headers):
        self.address, self.headers = address, headers
        self.reader = self.writer = None

    async def call(self, path, body):
        if self.writer is None:
            self.reader, self.writer = await asyncio.open_connection(*self.address)
        data = json.dumps(body).encode()
        head = [f"POST {path} HTTP/1.1", f"Host: {self.address[0]}", f"Content-Length: {len(data)}",
                "Content-Type: application/json", *(f"{k}: {v}" for k, v in self.headers.items())]
        self.writer.write(("\r\n".join(head) + "\r\n\r\n").encode() + data)
        status = int((await self.reader.readline()).split()[1])
        length = 0
        while (line := await self.reader.readline()) not in (b"\r\n", b""):
            name, _, value = line.decode().partition(":")
            if name.lower() == "content-length":
                length = int(value)
        answer = json.loads(await self.reader.readexactly(length)) if length else {}
        if status != 200:
            raise RuntimeError(f"{path}: {status} {answer}")
        return answer


async def play_runs(address, player, deck, until, ended):
    connection = Connection(address, player)
    while time.monotonic() < until:
        run = (await connection.call("/v1/rateRuns", {**deck, "FloorElement": 0}))["run"]
        for battle in range(BATTLES):
            await connection.call("/v1/rateRuns/battle", {"run": run, "battle": battle})
        await connection.call("/v1/rateRuns/end", {"run": run})
        ended.append(time.monotonic())


async def play_share(share, seconds):
    started = time.monotonic()
    ended = []
    await asyncio.gather(*(play_runs(address, player, deck, started + seconds, ended)
                           for address, player, deck in share))
    return started, ended


def play_in_process(share, seconds, results):
    results.put(asyncio.run(play_share(share, seconds)))


def play(addresses, players, decks, seconds):
    """`players` are header dictionaries that identify each one; returns runs a second."""
    jobs = [(addresses[n % len(addresses)], player, decks[n % len(decks)])
            for n, player in enumerate(players)]
    results = multiprocessing.Queue()
    processes = [multiprocessing.Process(target=play_in_process,
                                         args=(jobs[n::CLIENT_PROCESSES], seconds, results))
                 for n in range(CLIENT_PROCESSES)]
    for process in processes:
        process.start()
    shares = [results.get(timeout=seconds + 120) for _ in processes]
    for process in processes:
        process.join()
    # Counted over the time when every client was playing: from the last start to the first end.
    begin = max(started for started, _ in shares)
    end = min(started + seconds for started, _ in shares)
    runs = sum(begin <= moment <= end for _, ended in shares for moment in ended)
    return runs / (end - begin)
