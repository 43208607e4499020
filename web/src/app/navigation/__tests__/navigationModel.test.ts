import { describe, expect, it } from "vitest";

import { buildMobileNav, hostDrawsWholeScreen, isMobileNavItemActive } from "../mobileNav";
import type { FeatureManifest, ProjectPageEntry } from "@/components/frame/featureManifest";
import { buildProjectPageRegistry, pageKeyOfSegment } from "../navItems";
import { DEFAULT_SIDEBAR_ITEMS, normaliseSidebarItems, reorderSidebarItems, validShortcutAction } from "../sidebarItems";

describe("project pages", () => {
  it.each([
    [undefined, "overview"],
    ["schedule", "schedule"],
    ["diagrams", "docs"],
    ["documents", "docs"],
    ["unknown", "overview"],
    ["callsheets", "callsheet"],
  ])("segment %s is judged by %s", (segment, key) => {
    expect(pageKeyOfSegment(segment)).toBe(key);
  });

  it("refuses two pages with one id or one address", () => {
    const page: ProjectPageEntry = {
      navId: "reports",
      label: "Reports",
      icon: "file",
      routeSegment: "reports",
      permKey: "overview",
      searchScope: null,
      flagNavId: null,
    };
    const twice = (second: Partial<ProjectPageEntry>): FeatureManifest[] => [
      { id: "a", projectPages: [page] },
      { id: "b", projectPages: [{ ...page, ...second }] },
    ];
    expect(() => buildProjectPageRegistry(twice({ routeSegment: "other" }))).toThrow(
      /^projectPageRegistry: two pages have the id "reports"/,
    );
    expect(() => buildProjectPageRegistry(twice({ navId: "other" }))).toThrow(
      /^projectPageRegistry: two pages answer the address segment "reports"/,
    );
    expect(buildProjectPageRegistry(twice({ navId: "other", routeSegment: "other" })).map((p) => p.id)).toEqual(["reports", "other"]);
  });
});

describe("sidebar items", () => {
  it("keeps stored order and visibility, drops unknown ids and appends new defaults", () => {
    const stored = DEFAULT_SIDEBAR_ITEMS.filter((item) => item.id !== "camera-reports")
      .map((item) => ({ id: item.id, visible: item.id !== "gear" }))
      .reverse();
    const items = normaliseSidebarItems([{ id: "bogus", visible: true }, ...stored])!;
    expect(items[0]?.id).toBe("settings");
    expect(items.at(-1)).toEqual({ id: "camera-reports", label: "Camera Reports", visible: true, group: "project" });
    expect(items.find((item) => item.id === "gear")?.visible).toBe(false);
    expect(items.some((item) => item.id === "bogus")).toBe(false);
  });

  it.each([[null], [[]], ["x"]])("reads %j as nothing stored", (stored) => {
    expect(normaliseSidebarItems(stored)).toBeNull();
  });

  it("moving Gear above Shot List changes only the project group", () => {
    const ids = DEFAULT_SIDEBAR_ITEMS.filter((item) => item.group === "project").map((item) => item.id);
    const moved = [
      "overview",
      "script",
      "docs",
      "gear",
      "shotlist",
      ...ids.filter((id) => !["overview", "script", "docs", "gear", "shotlist"].includes(id)),
    ];
    const result = reorderSidebarItems(DEFAULT_SIDEBAR_ITEMS, moved).map((item) => item.id);
    expect(result.slice(0, 10)).toEqual(DEFAULT_SIDEBAR_ITEMS.slice(0, 10).map((item) => item.id));
    expect(result.slice(10, 16)).toEqual(["overview", "script", "docs", "gear", "shotlist", "people"]);
  });

  it.each([
    ["new-canvas", "new-canvas"],
    ["launch-rocket", "new-project"],
    [null, "new-project"],
  ])("plus action %s reads as %s", (stored, action) => {
    expect(validShortcutAction(stored)).toBe(action);
  });
});

describe("mobile navigation", () => {
  const all = DEFAULT_SIDEBAR_ITEMS.filter((item) => item.group === "project").map((item) => item.id);
  const nav = (shootDayCount: number, flagOn = true) =>
    buildMobileNav({ mode: "project", projectId: "p1", visibleProjectIds: all, isFlagVisible: () => flagOn, shootDayCount });

  it("puts six destinations first and the rest, then Project Settings, under More", () => {
    const { primary, overflow } = nav(1);
    expect(primary.map((item) => item.label)).toEqual(["Home", "Overview", "Shot List", "Gear", "People", "Callsheets"]);
    expect(overflow.map((item) => item.id)).toEqual(["script", "docs", "schedule", "finance", "set-view", "camera-reports", "settings"]);
  });

  it("leaves out camera reports without shoot days and flagged pages whose flag is off", () => {
    expect(nav(0).overflow.map((item) => item.id)).not.toContain("camera-reports");
    expect(nav(1, false).overflow.map((item) => item.id)).toEqual(["script", "docs", "schedule", "settings"]);
  });

  it.each([
    ["/", "", "home", true],
    ["/", "?doctype=whiteboard", "home", false],
    ["/", "?filter=starred", "starred", true],
    ["/", "?filter=archived", "starred", false],
    ["/utilities/contacts/x", "", "contacts", true],
  ])("on %s%s, %s active is %s", (pathname, search, id, active) => {
    const item = buildMobileNav({ mode: "dashboard", visibleProjectIds: [], isFlagVisible: () => true, shootDayCount: 0 }).primary.find(
      (entry) => entry.id === id,
    )!;
    expect(isMobileNavItemActive(item, pathname, search)).toBe(active);
  });

  it("makes the overview active only on exactly the project's path", () => {
    const overview = nav(1).primary.find((item) => item.id === "overview")!;
    expect(isMobileNavItemActive(overview, "/project/p1", "")).toBe(true);
    expect(isMobileNavItemActive(overview, "/project/p1/gear", "")).toBe(false);
  });
});

describe("native-hosted phone overlay", () => {
  it.each([
    ["/project/p1/callsheets/cs-1", true],
    ["/project/p1/callsheets/dashboard", false],
    ["/project/p1/callsheets", false],
    ["/project/p1/camera-reports/r-1", true],
    ["/document/d-1", true],
    ["/settings", true],
    ["/project/p1/gear", false],
    ["/", false],
  ])("on %s the host draws the whole screen: %s", (pathname, whole) => {
    expect(hostDrawsWholeScreen(pathname)).toBe(whole);
  });
});
