import { describe, expect, it } from "vitest";

import { committedTitle } from "../InlineTitle";

describe("committing a typed title", () => {
  it.each([
    ["  Night Unit  ", "Night Unit"],
    ["   ", undefined],
    ["", undefined],
    ["Project Title", undefined],
    [" Project Title ", undefined],
    ["project title", "project title"],
  ])("%j commits %j", (typed, sent) => {
    expect(committedTitle(typed, "Project Title")).toBe(sent);
  });
});
