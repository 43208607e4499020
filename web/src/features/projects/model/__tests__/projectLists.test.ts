import { describe, expect, it } from "vitest";

import { ownCoverKey, sanitiseCoverFileName } from "../coverKeys";
import type { Project } from "../project";
import { afterFolderDeletion, listRetryDelay, projectsErrorOf, projectsInWorkspace } from "../projectLists";

const project = (id: string, patch: Partial<Project> = {}): Project =>
  ({
    id,
    user_id: "u1",
    workspace_id: "personal",
    folder_id: null,
    is_archived: false,
    archived_at: null,
    is_starred: false,
    ...patch,
  }) as Project;

describe("projectsInWorkspace", () => {
  const projects = [
    project("own", { workspace_id: "personal" }),
    project("team", { workspace_id: "org" }),
    project("shared", { workspace_id: "elsewhere" }),
  ];
  const members = new Set(["personal", "org"]);
  it.each([
    ["no workspace", undefined, ["own", "team", "shared"]],
    ["the personal workspace, with what is shared from elsewhere", { id: "personal", type: "personal" }, ["own", "shared"]],
    ["an organisation", { id: "org", type: "organisation" }, ["team"]],
  ])("%s", (_, current, ids) => {
    expect(projectsInWorkspace(projects, current, members).map((p) => p.id)).toEqual(ids);
  });
});

describe("afterFolderDeletion", () => {
  const projects = [project("a", { folder_id: "f1", is_starred: true, archived_at: null }), project("b", { folder_id: "f2" })];
  it("keep leaves the folder's projects unfiled and nothing else changed", () => {
    expect(afterFolderDeletion(projects, "f1", "keep")).toEqual([{ ...projects[0], folder_id: null }, projects[1]]);
  });
  it("any other mode archives them without a time and keeps their star", () => {
    expect(afterFolderDeletion(projects, "f1", "archive")[0]).toMatchObject({
      folder_id: null,
      is_archived: true,
      archived_at: null,
      is_starred: true,
    });
  });
});

it.each([
  [0, 1000],
  [1, 2000],
  [3, 8000],
  [4, 10000],
  [9, 10000],
])("retry %i waits %i ms", (attempt, delay) => {
  expect(listRetryDelay(attempt)).toBe(delay);
});

describe("projectsErrorOf", () => {
  const failure = new Error("boom");
  it.each([
    ["a settled failure with nothing shown", failure, true, false, 0, "boom"],
    ["a failure still refetching", failure, true, true, 0, null],
    ["a failure with a fallback list", failure, true, false, 3, null],
    ["no failure", null, false, false, 0, null],
    ["a failure without an Error", null, true, false, 0, "Failed to load projects"],
  ])("%s", (_, error, failed, fetching, shown, message) => {
    expect(projectsErrorOf(error, failed, fetching, shown)?.message ?? null).toBe(message);
  });
});

describe("cover keys", () => {
  const base = "https://api.example.com/storage/v1/object/public/project-covers";
  it.each([
    [`${base}/u1/p1/1733000000000-poster.png`, "u1/p1/1733000000000-poster.png"],
    [`${base}/u1/p1/1733000000000-my%20poster.png`, "u1/p1/1733000000000-my poster.png"],
    [`${base}/u2/p1/1733000000000-poster.png`, null],
    [`${base}/u1/p2/1733000000000-poster.png`, null],
    [`${base}/u1/p1/123-poster.png`, null],
    [`${base}/u1/p1/extra/1733000000000-poster.png`, null],
    [`${base}/u1/p1/1733000000000-%E0%A4%A.png`, null],
    ["https://api.example.com/storage/v1/object/public/avatars/u1/p1/1733000000000-a.png", null],
    ["ftp://api.example.com/storage/v1/object/public/project-covers/u1/p1/1733000000000-a.png", null],
    ["not a url", null],
    [null, null],
  ])("%s belongs to u1's p1 as %s", (url, key) => {
    expect(ownCoverKey(url, "u1", "p1")).toBe(key);
  });

  it.each([
    ["poster.png", "poster.png"],
    ["a/b\\c#d?e%f.png", "a_b_c_d_e_f.png"],
    ["tab\there\u007f.png", "tab_here_.png"],
    ["   ", "cover"],
  ])("sanitises %j to %j", (name, safe) => {
    expect(sanitiseCoverFileName(name)).toBe(safe);
  });
});
