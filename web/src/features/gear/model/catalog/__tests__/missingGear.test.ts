import { describe, expect, it } from "vitest";

import { submitReaction } from "../missingGear";

describe("submitReaction", () => {
  it.each([
    [
      { outcome: "already_in_catalog", submitter_count: null },
      { kind: "back_to_search", text: "That gear is already in the catalog. Search again to link it." },
    ],
    [
      { outcome: "already_requested", submitter_count: 1 },
      { kind: "close", tone: "info", text: "You already submitted this. 1 person has asked for it." },
    ],
    [
      { outcome: "submitted", submitter_count: 3 },
      { kind: "close", tone: "success", text: "Submitted for review. 3 people have asked for it." },
    ],
    [
      { outcome: "submitted", submitter_count: null },
      { kind: "close", tone: "success", text: "Submitted for review. 1 person has asked for it." },
    ],
  ])("%j", (answer, reaction) => {
    expect(submitReaction(answer)).toEqual(reaction);
  });
});
