import { describe, expect, it } from "vitest";

import { NO_REPLAY_COUNTS, replayReport, type ReplayCounts } from "../replayReport";

const counts = (some: Partial<ReplayCounts>): ReplayCounts => ({ ...NO_REPLAY_COUNTS, ...some });

describe("replayReport", () => {
  it.each([
    [{}, null],
    [{ synced: 1 }, { kind: "success", title: "Synced 1 offline change" }],
    [{ synced: 3 }, { kind: "success", title: "Synced 3 offline changes" }],
    [{ failed: 1 }, { kind: "error", title: "1 change failed to sync, will retry" }],
    [
      { synced: 3, failed: 2 },
      { kind: "error", title: "2 changes failed to sync, will retry", description: "Synced 3 offline changes." },
    ],
    [
      { synced: 1, setAside: 1 },
      { kind: "error", title: "1 change could not be synced and was set aside", description: "Synced 1 offline change." },
    ],
    [
      { synced: 2, failed: 1, setAside: 2, conflicts: 1, unconfirmed: 1 },
      {
        kind: "error",
        title: "1 change failed to sync, will retry",
        description:
          "2 changes could not be synced and were set aside. " +
          "1 change was set aside because the record was edited elsewhere meanwhile. " +
          "1 change may already have been saved and was set aside so as not to save twice. " +
          "Synced 2 offline changes.",
      },
    ],
    [
      { conflicts: 2, unconfirmed: 3 },
      {
        kind: "error",
        title: "2 changes were set aside because the record was edited elsewhere meanwhile",
        description: "3 changes may already have been saved and were set aside so as not to save twice.",
      },
    ],
  ])("reports %j", (some, expected) => {
    expect(replayReport(counts(some))).toEqual(expected);
  });
});
