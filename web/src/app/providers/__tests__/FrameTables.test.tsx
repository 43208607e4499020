import { cleanup, render } from "@testing-library/react";
import { MemoryRouter } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { ContentFallback } from "@/components/primitives/skeletons/ContentFallback";
import { chooseFallback } from "@/components/primitives/skeletons/fallbackChoice";
import {
  GEAR_GRID_SKELETON,
  GEAR_TABLE_SKELETON,
  PEOPLE_GRID_SKELETON,
  PEOPLE_TABLE_SKELETON,
  SHOTLIST_SKELETON,
} from "@/components/primitives/skeletons/presets";
import { FrameTables, PROJECT_PAGE_SKELETONS } from "../FrameTables";

afterEach(() => {
  cleanup();
  window.localStorage.clear();
  vi.restoreAllMocks();
});

describe("chooseFallback", () => {
  const stored = (modes: Record<string, string>) => (scope: string) => modes[scope] ?? null;

  it.each([
    ["/project/p1/people", { "people:p1": "cards" }, "card-grid", PEOPLE_GRID_SKELETON],
    ["/project/p1/people", {}, "table", PEOPLE_TABLE_SKELETON],
    ["/project/p1/gear", { "gear:p1": "grid" }, "card-grid", GEAR_GRID_SKELETON],
    ["/project/p1/gear", { "gear:p1": "table" }, "table", GEAR_TABLE_SKELETON],
    ["/project/p1/shotlist/", {}, "table", SHOTLIST_SKELETON],
  ])("%s with %o shows the %s skeleton", (path, modes, kind, props) => {
    const { skeleton } = chooseFallback(path, stored(modes), PROJECT_PAGE_SKELETONS);
    expect(skeleton.kind).toBe(kind);
    expect("props" in skeleton ? skeleton.props : undefined).toBe(props);
  });

  it.each([
    ["/project/p1/shotlist/shot-7", "neutral"],
    ["/project/p1", "overview"],
    ["/project/p1/schedule", "board"],
    ["/project/p1/budget", "neutral"],
    ["/", "card-grid"],
    ["/utilities/contacts", "list"],
    ["/utilities/anything", "list"],
    ["/settings", "neutral"],
  ])("%s shows the %s skeleton", (path, kind) => {
    expect(chooseFallback(path, () => null, PROJECT_PAGE_SKELETONS).skeleton.kind).toBe(kind);
  });

  it("reads the diagrams scope for both document pages", () => {
    const read = vi.fn(() => "rows");
    expect(chooseFallback("/project/p9/documents", read, PROJECT_PAGE_SKELETONS).skeleton.kind).toBe("list");
    expect(chooseFallback("/project/p9/diagrams", read, PROJECT_PAGE_SKELETONS).skeleton.kind).toBe("list");
    expect(read.mock.calls).toEqual([["diagrams:p9"], ["diagrams:p9"]]);
  });

  it("gives the schedule board no wrapper and the call sheets 16 above", () => {
    expect(chooseFallback("/project/p1/schedule", () => null, PROJECT_PAGE_SKELETONS).wrapper).toBeNull();
    expect(chooseFallback("/project/p1/callsheets", () => "kanban", PROJECT_PAGE_SKELETONS)).toEqual({
      skeleton: { kind: "kanban" },
      wrapper: { top: 16, bottom: 56 },
    });
  });
});

describe("ContentFallback", () => {
  const renderAt = (path: string) =>
    render(
      <FrameTables>
        <MemoryRouter initialEntries={[path]}>
          <ContentFallback />
        </MemoryRouter>
      </FrameTables>,
    );

  it("shows the headerless document rows when the diagrams page remembers rows", () => {
    window.localStorage.setItem("reelmark:view-mode:diagrams:p1", "rows");
    const { getByTestId } = renderAt("/project/p1/diagrams");
    const root = getByTestId("nav-content-fallback");
    expect(root.querySelector("[data-skeleton='list']")).not.toBeNull();
    expect(root.querySelector("[data-skeleton-header]")).toBeNull();
    expect(root.querySelectorAll("[data-skeleton-row]")).toHaveLength(10);
  });

  it("falls back to the page's default when storage cannot be read", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("storage blocked");
    });
    const { getByTestId } = renderAt("/project/p1/people");
    expect(getByTestId("nav-content-fallback").querySelector("[data-skeleton='table']")).not.toBeNull();
  });
});
