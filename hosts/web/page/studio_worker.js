// The studio, on a thread of its own.
import { Studio } from "./studio.js";

if (!new OffscreenCanvas(1, 1).getContext("2d")) throw new Error("a worker cannot paint here");
const studio = new Studio((report) => postMessage(report));
onmessage = ({ data }) => studio.take(data);
