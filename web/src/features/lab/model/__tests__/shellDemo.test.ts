import { describe, expect, it } from "vitest";

import { activeFilterCount, chooseAgainClears, demoProjectId } from "../shellDemo";

describe("the shell demo's rules", () => {
  it.each([
    ["", "lab-demo-project"],
    ["   ", "lab-demo-project"],
    ["  abc  ", "abc"],
  ])("project id %j is %s", (typed, id) => {
    expect(demoProjectId(typed)).toBe(id);
  });

  it("counts the filters that are not All", () => {
    expect(activeFilterCount({ Cast: "All", Lens: "35mm", Status: "Completed" })).toBe(2);
    expect(activeFilterCount({ Cast: "All" })).toBe(0);
  });

  it("clears a choice made again", () => {
    expect(chooseAgainClears(null, "Ada Yin")).toBe("Ada Yin");
    expect(chooseAgainClears("Ada Yin", "Ada Yin")).toBeNull();
    expect(chooseAgainClears("Ada Yin", "Sam Okafor")).toBe("Sam Okafor");
  });
});
