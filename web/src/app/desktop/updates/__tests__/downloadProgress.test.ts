import { expect, it } from "vitest";

import { advance, NO_PROGRESS, progressText, type DownloadProgress } from "../downloadProgress";
import type { DownloadEvent } from "../updaterCommands";

const run = (events: DownloadEvent[]): DownloadProgress => events.reduce(advance, NO_PROGRESS);

it.each<[string, DownloadEvent[], string]>([
  ["nothing received yet", [{ event: "Started", data: { contentLength: 40_000_000 } }], "0 B of 40.0 MB (0%)"],
  [
    "chunks add up",
    [
      { event: "Started", data: { contentLength: 40_000_000 } },
      { event: "Progress", data: { chunkLength: 10_000_000 } },
      { event: "Progress", data: { chunkLength: 2_500_000 } },
    ],
    "12.5 MB of 40.0 MB (31%)",
  ],
  [
    "an unknown length shows what arrived",
    [
      { event: "Started", data: { contentLength: null } },
      { event: "Progress", data: { chunkLength: 1_500 } },
    ],
    "1.5 kB received",
  ],
  [
    "more than announced stays at 100%",
    [
      { event: "Started", data: { contentLength: 1_000 } },
      { event: "Progress", data: { chunkLength: 1_200 } },
    ],
    "1.2 kB of 1.0 kB (100%)",
  ],
  [
    "the finished download installs",
    [{ event: "Started", data: { contentLength: 10 } }, { event: "Progress", data: { chunkLength: 10 } }, { event: "Finished" }],
    "Installing…",
  ],
])("%s", (_name, events, text) => {
  expect(progressText(run(events))).toBe(text);
});
