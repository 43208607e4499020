import { describe, expect, it } from "vitest";

import { groupBy } from "../groupBy";

describe("groupBy", () => {
  it("gathers rows under their key in list order", () => {
    const rows = [
      { id: "1", shot: "a" },
      { id: "2", shot: "b" },
      { id: "3", shot: "a" },
    ];
    const groups = groupBy(rows, (row) => row.shot);
    expect([...groups.keys()]).toEqual(["a", "b"]);
    expect(groups.get("a")?.map((row) => row.id)).toEqual(["1", "3"]);
    expect(groups.get("c")).toBeUndefined();
  });
});
