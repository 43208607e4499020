import { afterEach, describe, expect, it, vi } from "vitest";

import { desktopTabsStorageKey, loadDesktopTabs, parseDesktopTabs, saveDesktopTabs } from "../persist";
import { initialDesktopTabs } from "../state";

const stored = {
  groups: { P: { overview: "/project/P", gear: "/project/P/gear?x=1", bogus: 7 }, Q: { overview: 3 } },
  docs: { P: { D: { path: "/project/P/documents/D", title: 4, docType: "poster" }, E: { title: "no path" } } },
  tabOrder: { P: ["gear", "gear", "doc:D", "doc:E", "finance", 9, "overview"], Q: "nope" },
  groupOrder: ["Q", "P", "P"],
  lastSegment: { P: "doc:E", Q: "overview" },
  workspaceDocs: { W: { path: "/document/W", title: "Notes", docType: "richdoc" } },
  workspaceTabOrder: ["W", "X", "W"],
  workspaceLast: "X",
  split: { P: { leftKey: "gear", rightKey: "wsdoc:W", focus: "sideways", ratio: "abc" }, Q: { leftKey: "overview", rightKey: "overview" } },
  lastActive: { workspaceDocId: "gone", projectId: "P", segment: "gear" },
};

describe("stored desktop tabs", () => {
  afterEach(() => {
    localStorage.clear();
    vi.restoreAllMocks();
  });

  it.each([
    ["nothing stored", null],
    ["not JSON", "{tabs"],
    ["not an object", "[1,2]"],
    ["no groups object", JSON.stringify({ groups: [], docs: {} })],
  ])("loads the initial state from %s", (_name, raw) => {
    expect(parseDesktopTabs(raw)).toEqual(initialDesktopTabs());
  });

  it("drops malformed parts field by field and keeps the rest", () => {
    expect(parseDesktopTabs(JSON.stringify(stored))).toEqual({
      groups: { P: { overview: "/project/P", gear: "/project/P/gear?x=1" } },
      docs: { P: { D: { path: "/project/P/documents/D", title: "", docType: null } } },
      tabOrder: { P: ["gear", "doc:D", "overview"] },
      groupOrder: ["P"],
      lastSegment: {},
      workspaceDocs: { W: { path: "/document/W", title: "Notes", docType: "richdoc" } },
      workspaceTabOrder: ["W"],
      workspaceLast: null,
      split: { P: { leftKey: "gear", rightKey: "wsdoc:W", focus: "left", ratio: 0.5 } },
      lastActive: { projectId: "P", segment: "gear" },
    });
  });

  it("keeps each user's tabs under their own key", () => {
    const state = { ...initialDesktopTabs(), groups: { P: { gear: "/project/P/gear" } }, groupOrder: ["P"] };
    saveDesktopTabs("u1", state);
    expect(localStorage.getItem(desktopTabsStorageKey("u1"))).not.toBeNull();
    expect(loadDesktopTabs("u1").groups).toEqual({ P: { gear: "/project/P/gear" } });
    expect(loadDesktopTabs("u2")).toEqual(initialDesktopTabs());
  });

  it("works on in memory when storage throws", () => {
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new DOMException("blocked", "SecurityError");
    });
    expect(() => saveDesktopTabs("u1", initialDesktopTabs())).not.toThrow();
    expect(loadDesktopTabs("u1")).toEqual(initialDesktopTabs());
  });
});
