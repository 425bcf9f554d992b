// Requests to the arena service: one at a time, in order, each answered exactly once.
export class Network {
  #last = Promise.resolve();
  answers = []; // those that have arrived; status 0 is a failure

  send(request, timeoutMilliseconds) {
    this.#last = this.#last.then(async () => this.answers.push(await ask(request, timeoutMilliseconds)));
  }
}

async function ask({ url, ...request }, timeoutMilliseconds) {
  const patience = new AbortController();
  const timer = setTimeout(() => patience.abort(), timeoutMilliseconds);
  try {
    // Kept alive, a write goes out even if the player closes the page.
    const options = { keepalive: "body" in request, cache: "no-store", redirect: "error" };
    const response = await fetch(url, { ...request, ...options, signal: patience.signal });
    return { status: response.status, body: await response.text() };
  } catch {
    return { status: 0, body: "" };
  } finally {
    clearTimeout(timer);
  }
}
