import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";

import { CardGridSkeleton } from "../CardGridSkeleton";
import { ListRowSkeleton } from "../ListRowSkeleton";
import { GEAR_GRID_SKELETON, GEAR_TABLE_SKELETON, PEOPLE_TABLE_SKELETON } from "../presets";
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
