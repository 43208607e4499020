import { describe, expect, it } from "vitest";

import {
  assigneePool,
  assigneeSuggestions,
  buildMentionCandidates,
  filterMentionCandidates,
  presentUserIds,
  type SourceMember,
} from "../mentionCandidates";

const member = (
  userId: string,
  displayName: string | null,
  username: string | null,
  source: SourceMember["source"] = "workspace",
): SourceMember => ({
  userId,
  displayName,
  username,
  avatarUrl: null,
  source,
});

describe("mention candidates", () => {
  it("names members readably and merges each person once, workspace first", () => {
    const candidates = buildMentionCandidates(
      [
        member("1", "Anna Berg", " anna "),
        member("2", "bob@example.com", "bobby"),
        member("3", " ", null, "project"),
        member("1", "Anna (project)", null, "project"),
        member("4", null, "", "workspace"),
      ],
      "2",
      new Set(),
    );
    expect(candidates.map(({ userId, name, handle, isYou }) => [userId, name, handle, isYou])).toEqual([
      ["2", "@bobby", "bobby", true],
      ["1", "Anna Berg", "anna", false],
      ["3", "Project member", null, false],
      ["4", "Workspace member", null, false],
    ]);
  });

  it("ranks prefix matches first, then present people, then by name", () => {
    const candidates = buildMentionCandidates(
      [
        member("a", "Mara Lind", "mara"),
        member("b", "Mara Jones", null),
        member("c", "Amara Okafor", null),
        member("d", "Zed", "marathon"),
      ],
      null,
      presentUserIds(["user:a", "user:guest:xyz", "", null]),
    );
    expect(filterMentionCandidates(candidates, "@Mar").map((c) => c.userId)).toEqual(["a", "b", "d", "c"]);
    expect(filterMentionCandidates(candidates, "").map((c) => c.userId)).toEqual(["a", "c", "b", "d"]);
    expect(filterMentionCandidates(candidates, "okaf").map((c) => c.userId)).toEqual(["c"]);
    expect(filterMentionCandidates(candidates, "", 2)).toHaveLength(2);
    expect(filterMentionCandidates(candidates, "", -1)).toEqual([]);
  });

  it("ignores case and accents when ordering names", () => {
    const candidates = buildMentionCandidates(
      [member("1", "Émile", null), member("2", "eve", null), member("3", "Dan", null)],
      null,
      new Set(),
    );
    expect(candidates.map((c) => c.name)).toEqual(["Dan", "Émile", "eve"]);
  });

  it("offers each name and handle once as an assignee suggestion", () => {
    const pool = assigneePool(buildMentionCandidates([member("1", "Anna", "anna"), member("2", "Anna", null)], null, new Set()));
    expect(pool[0]).toEqual({ id: "user:1", name: "Anna", handle: "anna" });
    expect(assigneeSuggestions(pool)).toEqual(["Anna", "@anna"]);
  });
});
