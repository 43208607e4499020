import { describe, expect, it } from "vitest";

import type { DocumentFolder } from "../documentRecords";
import { descendantFolders, filterDocumentsByFolderScope, folderChain, scopeFromParam } from "../folderScope";
import { addWorkerAnswer, documentStoragePrefixes, emptyPurge, leftoverWarning } from "../purgeOutcome";
import { canDuplicate } from "../duplication";

const folder = (id: string, parent_id: string | null = null): DocumentFolder => ({
  id,
  parent_id,
  name: id.toUpperCase(),
  project_id: "p",
  workspace_id: null,
  color: null,
  icon: null,
  created_by: "u",
  created_at: "2026-01-01T00:00:00Z",
});

describe("folder scope", () => {
  it.each([
    [null, undefined],
    ["", undefined],
    ["unfiled", null],
    ["f1", "f1"],
  ])("reads the folder parameter %j as %j", (param, scope) => {
    expect(scopeFromParam(param)).toBe(scope);
  });

  it("lists only unfiled documents at top level and a folder's own inside it", () => {
    const docs = [{ folder_id: null }, { folder_id: "a" }, { folder_id: "b" }];
    expect(filterDocumentsByFolderScope(docs, undefined)).toEqual([{ folder_id: null }]);
    expect(filterDocumentsByFolderScope(docs, null)).toEqual([{ folder_id: null }]);
    expect(filterDocumentsByFolderScope(docs, "a")).toEqual([{ folder_id: "a" }]);
  });

  it("walks the parent chain once, also through a loop", () => {
    expect(folderChain([folder("a"), folder("b", "a"), folder("c", "b")], "c").map((f) => f.id)).toEqual(["a", "b", "c"]);
    expect(folderChain([folder("x", "y"), folder("y", "x")], "x").map((f) => f.id)).toEqual(["y", "x"]);
  });

  it("lists the sub-folders deepest first", () => {
    const tree = [folder("a"), folder("b", "a"), folder("c", "b"), folder("d", "a"), folder("e")];
    expect(descendantFolders(tree, "a").map((f) => f.id)).toEqual(["c", "b", "d"]);
    expect(descendantFolders([folder("x", "y"), folder("y", "x")], "x").map((f) => f.id)).toEqual(["y"]);
  });
});

describe("purge outcome", () => {
  it("names the project folder, then the creator's workspace folder", () => {
    expect(documentStoragePrefixes("d", "p", "u")).toEqual(["project/p/documents/d/", "workspace/u/documents/d/"]);
    expect(documentStoragePrefixes("d", null, "u")).toEqual(["workspace/u/documents/d/"]);
  });

  it("counts what the worker left and warns without failing the deletion", () => {
    const purge = emptyPurge([]);
    expect(leftoverWarning(purge)).toBeNull();
    addWorkerAnswer(purge, "whiteboard/p/d/", { attempted: 3, removed: 2, survivors: ["a.png"], errors: [], truncated: false });
    expect(leftoverWarning(purge)).toBe("Document deleted, but 1 stored file could not be removed.");
    addWorkerAnswer(purge, "whiteboard/p/d/", { attempted: 0, removed: 0, survivors: [], errors: ["denied"], truncated: true });
    expect([purge.attempted, purge.removed]).toEqual([3, 2]);
    expect(leftoverWarning(purge)).toBe("Document deleted, but 3 stored files could not be removed.");
    addWorkerAnswer(purge, "whiteboard/p/d/", "nonsense");
    expect(purge.failures.at(-1)?.stage).toBe("verify");
  });
});

describe("duplication", () => {
  it.each([
    [{ type: "richdoc", script_id: null }, true],
    [{ type: "beatboard", script_id: null }, true],
    [{ type: "script", script_id: "s" }, true],
    [{ type: "script", script_id: null }, false],
    [{ type: "whiteboard", script_id: null }, false],
    [{ type: "file", script_id: null }, false],
  ])("offers %j: %s", (document, offered) => {
    expect(canDuplicate(document)).toBe(offered);
  });
});
