import { describe, expect, it } from "vitest";

import { desktopTabsReducer, type DesktopTabsAction } from "../reducer";
import { groupIds, initialDesktopTabs, orderedKeysFor, type DesktopTabsState } from "../state";

function run(actions: readonly DesktopTabsAction[], from: DesktopTabsState = initialDesktopTabs()): DesktopTabsState {
  return actions.reduce(desktopTabsReducer, from);
}

const visit = (
  projectId: string,
  segment: string,
  path = segment === "overview" ? `/project/${projectId}` : `/project/${projectId}/${segment}`,
): DesktopTabsAction => ({
  type: "sync",
  projectId,
  segment,
  path,
});
const visitDoc = (projectId: string, docId: string): DesktopTabsAction => ({
  type: "syncDoc",
  projectId,
  docId,
  path: `/project/${projectId}/documents/${docId}`,
});
const visitWorkspaceDoc = (docId: string): DesktopTabsAction => ({ type: "syncWorkspaceDoc", docId, path: `/document/${docId}` });

describe("desktop tabs reducer", () => {
  it.each<[string, DesktopTabsAction[], (state: DesktopTabsState) => unknown, unknown]>([
    [
      "a visit records its whole path",
      [visit("P", "shotlist", "/project/P/shotlist?view=cards#s1")],
      (s) => s.groups.P?.shotlist,
      "/project/P/shotlist?view=cards#s1",
    ],
    [
      "pages open in the fixed order",
      [visit("P", "overview"), visit("P", "shotlist"), visit("P", "script")],
      (s) => orderedKeysFor(s, "P"),
      ["overview", "script", "shotlist"],
    ],
    [
      "a document comes after the pages",
      [visit("P", "overview"), visitDoc("P", "D"), visit("P", "script")],
      (s) => orderedKeysFor(s, "P"),
      ["overview", "script", "doc:D"],
    ],
    ["shares is recorded but shows no tab", [visit("P", "shares")], (s) => [orderedKeysFor(s, "P"), groupIds(s)], [[], ["P"]]],
    [
      "a visit makes its tab the last one",
      [visit("P", "overview"), visit("P", "gear")],
      (s) => [s.lastSegment.P, s.lastActive],
      ["gear", { projectId: "P", segment: "gear" }],
    ],
    [
      "a dragged order stays, and a later page is placed among the pages only",
      [
        visit("P", "overview"),
        visit("P", "script"),
        visitDoc("P", "D"),
        { type: "reorderTab", projectId: "P", fromKey: "doc:D", toKey: "script" },
        visit("P", "shotlist"),
      ],
      (s) => orderedKeysFor(s, "P"),
      ["overview", "doc:D", "script", "shotlist"],
    ],
    [
      "closing the last tab's page moves the last tab to its neighbour",
      [visit("P", "overview"), visit("P", "script"), visit("P", "gear"), { type: "close", projectId: "P", segment: "gear" }],
      (s) => [orderedKeysFor(s, "P"), s.lastSegment.P, s.lastActive],
      [["overview", "script"], "script", { projectId: "P", segment: "script" }],
    ],
    [
      "closing a project's only page removes the group",
      [visit("P", "gear"), { type: "close", projectId: "P", segment: "gear" }],
      (s) => [groupIds(s), s.groupOrder, s.lastActive],
      [[], [], null],
    ],
    [
      "closing the only document keeps the hidden group",
      [visitDoc("P", "D"), { type: "closeDoc", projectId: "P", docId: "D" }],
      (s) => [groupIds(s), s.groupOrder, s.lastSegment.P],
      [[], ["P"], "overview"],
    ],
    [
      "groups move to the target's place",
      [visit("A", "gear"), visit("B", "gear"), visit("C", "gear"), { type: "reorderGroup", fromId: "C", toId: "A" }],
      (s) => groupIds(s),
      ["C", "A", "B"],
    ],
    [
      "closing a group clears its last-active mark",
      [visit("A", "gear"), { type: "closeGroup", projectId: "A" }],
      (s) => [groupIds(s), s.lastActive],
      [[], null],
    ],
    [
      "a split opens the missing page and starts at half",
      [visit("P", "overview"), { type: "openSplit", projectId: "P", leftKey: "overview", rightKey: "shotlist" }],
      (s) => [s.split.P, orderedKeysFor(s, "P")],
      [{ ratio: 0.5, leftKey: "overview", rightKey: "shotlist", focus: "left" }, ["overview", "shotlist"]],
    ],
    [
      "re-pairing an open split keeps its ratio",
      [
        visit("P", "overview"),
        { type: "openSplit", projectId: "P", leftKey: "overview", rightKey: "gear" },
        { type: "setSplitRatio", projectId: "P", ratio: 0.95 },
        { type: "openSplit", projectId: "P", leftKey: "overview", rightKey: "script" },
      ],
      (s) => s.split.P?.ratio,
      0.8,
    ],
    [
      "a split of one document's project and workspace keys is refused",
      [visitDoc("P", "D"), { type: "openSplit", projectId: "P", leftKey: "doc:D", rightKey: "wsdoc:D" }],
      (s) => s.split.P,
      undefined,
    ],
    [
      "closing a split page removes the split",
      [
        visit("P", "overview"),
        visit("P", "gear"),
        { type: "openSplit", projectId: "P", leftKey: "overview", rightKey: "gear" },
        { type: "close", projectId: "P", segment: "gear" },
      ],
      (s) => s.split.P,
      undefined,
    ],
    [
      "swapping keeps the focused tab focused",
      [
        visit("P", "overview"),
        { type: "openSplit", projectId: "P", leftKey: "overview", rightKey: "gear" },
        { type: "swapSplit", projectId: "P" },
      ],
      (s) => s.split.P,
      { ratio: 0.5, leftKey: "gear", rightKey: "overview", focus: "right" },
    ],
    [
      "retargeting the focused side refuses the other side's tab",
      [
        visit("P", "overview"),
        { type: "openSplit", projectId: "P", leftKey: "overview", rightKey: "gear" },
        { type: "setSplitPane", projectId: "P", side: "left", key: "gear", focus: true },
      ],
      (s) => [s.split.P?.leftKey, s.split.P?.rightKey],
      ["overview", "gear"],
    ],
    [
      "closing a workspace document drops the splits that show it",
      [
        visit("P", "overview"),
        visitWorkspaceDoc("W"),
        { type: "openSplit", projectId: "P", leftKey: "overview", rightKey: "wsdoc:W" },
        { type: "closeWorkspaceDoc", docId: "W" },
      ],
      (s) => [s.split.P, s.workspaceLast, s.lastActive],
      [undefined, null, null],
    ],
    [
      "a deleted document leaves every group",
      [visitDoc("P", "D"), visitWorkspaceDoc("D"), { type: "pruneDocs", ids: ["D"] }],
      (s) => [s.docs, s.workspaceDocs, groupIds(s)],
      [{}, {}, []],
    ],
    [
      "a document moved into a project becomes that project's last tab",
      [
        visit("P", "overview"),
        { type: "syncWorkspaceDoc", docId: "D", path: "/document/D", title: "Plan", docType: "diagram" },
        { type: "reconcileScopes", checked: ["D"], scopes: [{ id: "D", project_id: "P" }] },
      ],
      (s) => [s.workspaceDocs, s.docs.P, orderedKeysFor(s, "P"), s.lastSegment.P, s.lastActive],
      [
        {},
        { D: { path: "/project/P/documents/D", title: "Plan", docType: "diagram" } },
        ["overview", "doc:D"],
        "doc:D",
        { projectId: "P", segment: "doc:D" },
      ],
    ],
    [
      "hydration keeps memory over storage and adds what storage lacks",
      [
        visit("P", "gear", "/project/P/gear?x=1"),
        { type: "hydrate", replace: false, state: run([visit("P", "gear"), visit("P", "script"), visit("Q", "overview")]) },
      ],
      (s) => [s.groups.P, groupIds(s), s.lastActive],
      [{ gear: "/project/P/gear?x=1", script: "/project/P/script" }, ["P", "Q"], { projectId: "P", segment: "gear" }],
    ],
    [
      "hydration of another user replaces everything",
      [visit("P", "gear"), { type: "hydrate", replace: true, state: initialDesktopTabs() }],
      (s) => s,
      initialDesktopTabs(),
    ],
  ])("%s", (_name, actions, pick, expected) => {
    expect(pick(run(actions))).toEqual(expected);
  });

  it.each<[string, DesktopTabsAction]>([
    ["a repeated visit", visit("P", "gear")],
    ["closing a page that is not open", { type: "close", projectId: "P", segment: "script" }],
    ["closing another project's group", { type: "closeGroup", projectId: "Z" }],
    ["a split of one tab with itself", { type: "openSplit", projectId: "P", leftKey: "gear", rightKey: "gear" }],
    ["a ratio without a split", { type: "setSplitRatio", projectId: "P", ratio: 0.3 }],
    ["moving a document to the home it has", { type: "moveDocs", ids: ["D"], to: { kind: "project", projectId: "P" } }],
  ])("returns the same state for %s", (_name, action) => {
    const state = run([visitDoc("P", "D"), visit("P", "gear")]);
    expect(desktopTabsReducer(state, action)).toBe(state);
  });
});
