// Fetches what the game cannot start without, showing the progress.
import { Failure } from "./failure.js";

// `sizes` has the length of each file beside this one. The result has each one's bytes.
export async function download(sizes) {
  const bar = document.querySelector("#progress div");
  const total = Object.values(sizes).reduce((sum, size) => sum + size);
  let received = 0;

  async function fetchWhole([name, size]) {
    const response = await fetch(new URL(name, import.meta.url));
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const bytes = new Uint8Array(size);
    const reader = response.body.getReader();
    let filled = 0;
    for (let chunk; (chunk = (await reader.read()).value); filled += chunk.length) {
      bytes.set(chunk, filled);
      bar.style.width = `${(100 * (received += chunk.length)) / total}%`;
    }
    if (filled !== size) throw new Error(`${name} was cut short`);
    return [name, bytes];
  }

  try {
    return Object.fromEntries(await Promise.all(Object.entries(sizes).map(fetchWhole)));
  } catch (error) {
    throw new Failure("download", error);
  }
}
