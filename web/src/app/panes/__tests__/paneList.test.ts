import type { Location } from "react-router-dom";
import { describe, expect, it } from "vitest";

import { nextVisited, paneLocationOf, planPanes } from "../paneList";

const live: Location = { pathname: "/project/P/gear", search: "", hash: "", state: null, key: "live" };
const pages = { schedule: "/project/P/schedule?view=week", gear: "/project/P/gear", shotlist: "/project/P/shotlist" };
const pathOf = (key: string) => `/fallback/${key}`;

describe("kept-alive panes", () => {
  it("keeps a hidden page at the location it was left at", () => {
    const panes = planPanes({
      visited: ["schedule", "gear"],
      keptSegment: "gear",
      segment: "gear",
      currentKey: "gear",
      liveApplies: true,
      live,
      split: undefined,
      pages,
      pathOf,
    });
    expect(panes.map((pane) => [pane.key, pane.location.pathname + pane.location.search, pane.visible, pane.focused])).toEqual([
      ["schedule", "/project/P/schedule?view=week", false, false],
      ["gear", "/project/P/gear", true, true],
    ]);
    expect(panes[1]?.location).toBe(live);
  });

  it("drops a visited page whose tab was closed", () => {
    const { gear: _closed, ...open } = pages;
    const panes = planPanes({
      visited: ["schedule", "gear"],
      keptSegment: "shotlist",
      segment: "shotlist",
      currentKey: "shotlist",
      liveApplies: true,
      live,
      split: undefined,
      pages: open,
      pathOf,
    });
    expect(panes.map((pane) => pane.key)).toEqual(["schedule", "shotlist"]);
  });

  it("shows both sides of a split and focuses one, with a workspace document from its own path", () => {
    const split = { ratio: 0.5, leftKey: "gear", rightKey: "wsdoc:D", focus: "right" as const };
    const panes = planPanes({
      visited: ["schedule", "gear"],
      keptSegment: "gear",
      segment: "gear",
      currentKey: "gear",
      liveApplies: true,
      live,
      split,
      pages,
      pathOf,
    });
    expect(panes.map((pane) => [pane.key, pane.side, pane.visible, pane.focused, pane.location.pathname])).toEqual([
      ["schedule", null, false, false, "/project/P/schedule"],
      ["gear", "left", true, false, "/project/P/gear"],
      ["wsdoc:D", "right", true, true, "/fallback/wsdoc:D"],
    ]);
  });

  it("remembers only new pages, keeping the same set otherwise", () => {
    const visited = ["gear"];
    expect(nextVisited(visited, "gear", undefined, pages)).toBe(visited);
    expect(nextVisited(visited, "schedule", { ratio: 0.5, leftKey: "schedule", rightKey: "shotlist", focus: "left" }, pages)).toEqual([
      "gear",
      "schedule",
      "shotlist",
    ]);
  });

  it("splits a recorded path into its pathname, search and hash", () => {
    expect(paneLocationOf("/project/P/gear?x=1#top", "gear")).toEqual({
      pathname: "/project/P/gear",
      search: "?x=1",
      hash: "#top",
      state: null,
      key: "gear",
    });
  });
});
