import { fireEvent, render, screen, within } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { layoutFromTemplate, STARTER_TEMPLATES, type CallsheetBlock, type CallsheetLayout } from "../../model/layout";
import { CallsheetBlockLibrary, type CallsheetBlockLibraryProps } from "../library/CallsheetBlockLibrary";
import { StarterTemplatePicker } from "../StarterTemplatePicker";

const block = (id: string, type: string, config: Record<string, unknown> = {}): CallsheetBlock => ({ id, type, config });
const sheet = (...pages: CallsheetBlock[][]): CallsheetLayout => ({
  version: 1,
  pageSize: "letter",
  pageOrientation: "portrait",
  globalConfig: {},
  pages: pages.map((blocks, index) => ({ id: `p${index + 1}`, blocks })),
});

function library(layout: CallsheetLayout, props: Partial<CallsheetBlockLibraryProps> = {}) {
  const handlers = {
    onSelectBlock: vi.fn(),
    onToggleBlockHidden: vi.fn(),
    onReorderBlocks: vi.fn(),
    onAddBlock: vi.fn(),
    onUpdateBlockConfig: vi.fn(),
    onOpenTemplatePicker: vi.fn(),
  };
  render(<CallsheetBlockLibrary layout={layout} selectedBlockId={null} {...handlers} {...props} />);
  return handlers;
}

describe("the block library", () => {
  const layout = sheet(
    [block("h", "header", { sections: { weather: false } }), block("s", "schedule_grid")],
    [block("w", "walkie_channels", { hidden: true }), block("x", "sparkles")],
  );

  it("lists every section but the header and unknown kinds, with their hide switches", () => {
    const handlers = library(layout);
    const rows = within(screen.getByRole("list", { name: "Sections" })).getAllByRole("listitem");
    expect(rows.map((row) => row.textContent)).toEqual(["Schedule", "Walkie channels"]);
    fireEvent.click(within(rows[1] as HTMLElement).getByRole("button", { name: "Show section" }));
    expect(handlers.onToggleBlockHidden).toHaveBeenCalledWith("w");
    expect(handlers.onSelectBlock).not.toHaveBeenCalled();
    fireEvent.click(within(rows[0] as HTMLElement).getByRole("button", { name: "Reorder Schedule" }));
    expect(handlers.onSelectBlock).not.toHaveBeenCalled();
    fireEvent.click(rows[0] as HTMLElement);
    expect(handlers.onSelectBlock).toHaveBeenCalledWith("s");
  });

  it("switches one part of the masthead, keeping the others as drawn", () => {
    const handlers = library(layout);
    expect(screen.getByTitle("Show Weather").getAttribute("aria-pressed")).toBe("false");
    fireEvent.click(screen.getByTitle("Hide Company"));
    expect(handlers.onUpdateBlockConfig).toHaveBeenCalledWith("h", {
      sections: { company: false, staff: true, dayDate: true, weather: false, callTimes: true, notes: true },
    });
  });

  it("offers only the kinds the sheet may still take", () => {
    const handlers = library(layout);
    fireEvent.click(screen.getByRole("button", { name: "Add section" }));
    const offered = within(screen.getByRole("dialog", { name: "Add section" }))
      .getAllByRole("button")
      .map((button) => button.textContent);
    expect(offered).not.toContain("Header");
    expect(offered).not.toContain("Schedule");
    expect(offered).toContain("Walkie channels");
    expect(offered[0]).toBe("Production info");
    fireEvent.click(screen.getByRole("button", { name: "Crew" }));
    expect(handlers.onAddBlock).toHaveBeenCalledWith("crew_list");
    expect(screen.queryByRole("dialog", { name: "Add section" })).toBeNull();
  });

  it("shows no header part switches without a header, and says when there are no sections", () => {
    library(sheet([]));
    expect(screen.queryByTitle("Hide Company")).toBeNull();
    expect(screen.getByText("No sections yet. Add one below.")).toBeTruthy();
  });
});

describe("the starter template picker", () => {
  it("previews the picked option and uses the very layout it previewed", () => {
    const onPreview = vi.fn();
    const onCommit = vi.fn();
    const onDismiss = vi.fn();
    render(<StarterTemplatePicker open onPreview={onPreview} onCommit={onCommit} onDismiss={onDismiss} />);
    expect(screen.getByRole("button", { name: /^Standard/ }).getAttribute("aria-pressed")).toBe("true");
    fireEvent.click(screen.getByRole("button", { name: /^Full Production/ }));
    const previewed = onPreview.mock.calls[0]?.[0] as CallsheetLayout;
    expect(previewed.pages.map((page) => page.blocks.length)).toEqual(
      layoutFromTemplate(STARTER_TEMPLATES.find((template) => template.id === "full")!).pages.map((page) => page.blocks.length),
    );
    fireEvent.click(screen.getByRole("button", { name: "Use Full Production" }));
    expect(onCommit).toHaveBeenCalledWith(previewed);
    fireEvent.click(screen.getByRole("button", { name: "Decide later" }));
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(onDismiss).toHaveBeenCalledTimes(2);
  });
});
