import { describe, expect, it } from "vitest";

import { desktopTabsReducer, type DesktopTabsAction } from "../../model/reducer";
import { initialDesktopTabs } from "../../model/state";
import { splitPartnerFor, tabSplitInfo, type TabGroupRef } from "../tabSplitInfo";
import { NO_SPLIT_PARTNER, OPEN_A_PROJECT_FOR_DOCUMENT, OPEN_THIS_PROJECT_TO_SPLIT } from "../splitTexts";

const state = (
  [
    { type: "sync", projectId: "B", segment: "gear", path: "/project/B/gear" },
    { type: "sync", projectId: "A", segment: "overview", path: "/project/A" },
    { type: "sync", projectId: "A", segment: "script", path: "/project/A/script" },
    { type: "syncWorkspaceDoc", docId: "W", path: "/document/W", title: "Notes", docType: "richdoc" },
    { type: "sync", projectId: "A", segment: "script", path: "/project/A/script" },
  ] satisfies DesktopTabsAction[]
).reduce(desktopTabsReducer, initialDesktopTabs());
const withSplit = desktopTabsReducer(state, { type: "openSplit", projectId: "A", leftKey: "overview", rightKey: "script" });

const projectA: TabGroupRef = { kind: "project", projectId: "A" };
const projectB: TabGroupRef = { kind: "project", projectId: "B" };
const workspace: TabGroupRef = { kind: "workspace" };

describe("tabSplitInfo", () => {
  it.each([
    ["another project's tab, no split", state, projectB, "gear", "A", OPEN_THIS_PROJECT_TO_SPLIT, null],
    ["another project's tab while the active project is split", withSplit, projectB, "gear", "A", OPEN_THIS_PROJECT_TO_SPLIT, null],
    ["a document with no project open", state, workspace, "W", null, OPEN_A_PROJECT_FOR_DOCUMENT, null],
    ["the last tab pairs with the next tab", state, projectA, "script", "A", null, "overview"],
    ["another tab pairs with the last tab", state, projectA, "overview", "A", null, "script"],
    ["a workspace document pairs with the last tab", state, workspace, "W", "A", null, "script"],
  ] as const)("%s", (_name, from, group, key, active, refusal, partner) => {
    const info = tabSplitInfo(from, group, key, active);
    expect([info.refusal, info.partner]).toEqual([refusal, partner]);
  });

  it("finds a default partner for a lone overview, and none when there is none to find", () => {
    const lone = desktopTabsReducer(initialDesktopTabs(), { type: "sync", projectId: "C", segment: "overview", path: "/project/C" });
    expect(tabSplitInfo(lone, { kind: "project", projectId: "C" }, "overview", "C").partner).toBe("shotlist");
    const shotlistOnly = desktopTabsReducer(initialDesktopTabs(), {
      type: "sync",
      projectId: "C",
      segment: "shotlist",
      path: "/project/C/shotlist",
    });
    expect(tabSplitInfo(shotlistOnly, { kind: "project", projectId: "C" }, "shotlist", "C").partner).toBe("overview");
    const info = tabSplitInfo(lone, { kind: "project", projectId: "C" }, "overview", "C");
    expect(info.refusal).not.toBe(NO_SPLIT_PARTNER);
  });

  it.each([
    ["left", "script", "overview"],
    ["right", "overview", "script"],
    ["left", "doc:X", "script"],
  ] as const)("shows a tab on the %s side of an open split against what stays (%s)", (side, key, partner) => {
    const info = tabSplitInfo(withSplit, projectA, key, "A");
    expect(splitPartnerFor(withSplit, info, side)).toBe(partner);
  });
});
