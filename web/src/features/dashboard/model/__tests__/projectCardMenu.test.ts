import { describe, expect, it } from "vitest";

import { projectMenuEntries } from "../projectCardMenu";

describe("projectMenuEntries", () => {
  it.each([
    [{ isOwner: true, archived: false, hasCover: false }, ["rename", "add-cover", "archive"]],
    [{ isOwner: true, archived: false, hasCover: true }, ["rename", "replace-cover", "remove-cover", "archive"]],
    [{ isOwner: true, archived: true, hasCover: false }, ["rename", "add-cover", "unarchive", "delete"]],
    [{ isOwner: false, archived: false, hasCover: true }, ["leave"]],
    [{ isOwner: false, archived: true, hasCover: false }, ["leave"]],
  ])("%j", (flags, entries) => {
    expect(projectMenuEntries(flags)).toEqual(entries);
  });
});
