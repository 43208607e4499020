import { cleanup, render } from "@testing-library/react";
import { MemoryRouter } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { CardGridSkeleton } from "../CardGridSkeleton";
import { ContentFallback } from "../ContentFallback";
import { chooseFallback } from "../fallbackChoice";
import { ListRowSkeleton } from "../ListRowSkeleton";
import { GEAR_GRID_SKELETON, GEAR_TABLE_SKELETON, PEOPLE_GRID_SKELETON, PEOPLE_TABLE_SKELETON, SHOTLIST_SKELETON } from "../presets";
import { templateTracks } from "../skeletonMath";
import { TableViewSkeleton } from "../TableViewSkeleton";

afterEach(() => {
  cleanup();
  window.localStorage.clear();
});

describe("templateTracks", () => {
  it.each([
    ["40px 1fr", ["40px", "1fr"]],
    ["minmax(80px, 1fr) 2fr  minmax(120px, 1.4fr)", ["minmax(80px, 1fr)", "2fr", "minmax(120px, 1.4fr)"]],
    ["  ", []],
  ])("splits %j", (template, tracks) => {
    expect(templateTracks(template)).toEqual(tracks);
  });
});

describe("TableViewSkeleton", () => {
  const cellsOfFirstRow = (root: HTMLElement) => root.querySelector("[data-skeleton-row]")?.children.length;

  it("takes its column count from the template, not from columns", () => {
    const { container } = render(<TableViewSkeleton template="40px minmax(80px, 1fr) 2fr" columns={9} rows={2} />);
    expect(cellsOfFirstRow(container)).toBe(3);
    expect(container.querySelectorAll("[data-skeleton-row]")).toHaveLength(2);
  });

  it("treats negative counts as none, and keeps one column and one section", () => {
    const { container } = render(<TableViewSkeleton rows={-3} columns={-2} sections={-1} />);
    expect(container.querySelectorAll("[data-skeleton-row]")).toHaveLength(0);
    expect(container.querySelectorAll("[data-skeleton-section]")).toHaveLength(1);
    expect(container.querySelector("[data-skeleton-header]")?.children).toHaveLength(1);
  });

  it("draws the people table with eight columns and a 16 px rail", () => {
    const { container } = render(<TableViewSkeleton {...PEOPLE_TABLE_SKELETON} />);
    const row = container.querySelector("[data-skeleton-row]") as HTMLElement;
    expect(row.children).toHaveLength(8);
    const rail = row.children[0]?.firstElementChild as HTMLElement;
    expect([rail.style.width, rail.style.height]).toEqual(["16px", "16px"]);
    expect(container.querySelectorAll("[data-skeleton-row]")).toHaveLength(10);
  });

  it("is hidden from assistive technology and named by its layout", () => {
    const { container } = render(<TableViewSkeleton {...GEAR_TABLE_SKELETON} />);
    const root = container.firstElementChild as HTMLElement;
    expect(root).toHaveAttribute("aria-hidden", "true");
    expect(root).toHaveAttribute("data-skeleton", "table");
    expect(container.querySelectorAll("[data-skeleton-section]")).toHaveLength(2);
    expect(container.querySelectorAll("[data-skeleton-group-header]")).toHaveLength(2);
  });
});

describe("ListRowSkeleton and CardGridSkeleton", () => {
  it("a headerless list has only rows", () => {
    const { container } = render(<ListRowSkeleton header={false} rows={4} />);
    expect(container.querySelector("[data-skeleton-header]")).toBeNull();
    expect(container.querySelectorAll("[data-skeleton-row]")).toHaveLength(4);
  });

  it("the gear grid has a band header and ten plain cards", () => {
    const { container } = render(<CardGridSkeleton {...GEAR_GRID_SKELETON} />);
    expect(container.querySelector("[data-skeleton-band]")).not.toBeNull();
    expect(container.querySelectorAll("[data-skeleton-card]")).toHaveLength(10);
  });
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
    const { skeleton } = chooseFallback(path, stored(modes));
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
    expect(chooseFallback(path, () => null).skeleton.kind).toBe(kind);
  });

  it("reads the diagrams scope for both document pages", () => {
    const read = vi.fn(() => "rows");
    expect(chooseFallback("/project/p9/documents", read).skeleton.kind).toBe("list");
    expect(chooseFallback("/project/p9/diagrams", read).skeleton.kind).toBe("list");
    expect(read.mock.calls).toEqual([["diagrams:p9"], ["diagrams:p9"]]);
  });

  it("gives the schedule board no wrapper and the call sheets 16 above", () => {
    expect(chooseFallback("/project/p1/schedule", () => null).wrapper).toBeNull();
    expect(chooseFallback("/project/p1/callsheets", () => "kanban")).toEqual({
      skeleton: { kind: "kanban" },
      wrapper: { top: 16, bottom: 56 },
    });
  });
});

describe("ContentFallback", () => {
  const renderAt = (path: string) =>
    render(
      <MemoryRouter initialEntries={[path]}>
        <ContentFallback />
      </MemoryRouter>,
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
