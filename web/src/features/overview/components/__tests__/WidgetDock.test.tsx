import { render, screen, within } from "@testing-library/react";
import { useState } from "react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";

import { HIDDEN_WIDGET_TYPES } from "@/features/widgets/model/registry";
import type { WidgetSize } from "@/features/widgets/model/sizes";
import { searchWidgets } from "../../model/widgetSearch";
import { WidgetDock, type DockPanel } from "../dock/WidgetDock";

describe("widget search", () => {
  it.each([
    ["", 26],
    ["  CREW ", 4],
    ["circuit", 2],
    ["budget", 0],
    ["zzz", 0],
  ])("%j finds %i widgets", (query, count) => {
    expect(searchWidgets(query, HIDDEN_WIDGET_TYPES)).toHaveLength(count);
  });
});

function dock(active: Record<string, WidgetSize> = {}) {
  const calls: string[] = [];
  function Dock() {
    const [panel, setPanel] = useState<DockPanel>(null);
    return (
      <WidgetDock
        onExitEdit={() => calls.push("exit")}
        onAddWidget={(type, colSpan, slotW, slotH) => calls.push(`add ${type} ${colSpan} ${slotW}x${slotH}`)}
        onResizeWidget={(type, size) => calls.push(`resize ${type} ${size}`)}
        onApplyPreset={() => calls.push("preset")}
        currentBlocks={[]}
        panel={panel}
        onPanelChange={setPanel}
        activeWidgetTypes={new Set(Object.keys(active))}
        activeWidgetSizes={new Map(Object.entries(active))}
        hiddenTypes={HIDDEN_WIDGET_TYPES}
      />
    );
  }
  render(<Dock />);
  return calls;
}

const row = (title: string) => screen.getByText(title).closest("li") as HTMLElement;

describe("the widget dock", () => {
  it("adds a widget at a chosen size or its first one, closing the catalogue", async () => {
    const calls = dock();
    await userEvent.click(screen.getByRole("button", { name: "Widgets" }));
    await userEvent.click(within(row("Tasks")).getByTitle("Add as Wide"));
    expect(screen.queryByPlaceholderText("Search widgets...")).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Widgets" }));
    await userEvent.click(screen.getByTitle("Add Full Scene Breakdown"));
    expect(calls).toEqual(["add tasks 8 4x2", "add scene-breakdown 8 4x2"]);
  });

  it("resizes a widget on the page and stays open; finds nothing for an unknown word", async () => {
    const calls = dock({ tasks: "wide" });
    await userEvent.click(screen.getByRole("button", { name: "Widgets" }));
    const tasks = row("Tasks");
    expect(within(tasks).getByText("Active")).toBeInTheDocument();
    expect(within(tasks).getByTitle("Resize to Wide")).toHaveAttribute("aria-pressed", "true");
    await userEvent.click(within(tasks).getByTitle("Resize to Large"));
    expect(calls).toEqual(["resize tasks large"]);
    await userEvent.type(screen.getByPlaceholderText("Search widgets..."), "nothing like this");
    expect(screen.getByText("No widgets found")).toBeInTheDocument();
    await userEvent.keyboard("{Escape}");
    expect(screen.queryByPlaceholderText("Search widgets...")).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(calls).toEqual(["resize tasks large", "exit"]);
  });

  it("counts a category's widgets on the page and keeps its panel open while adding", async () => {
    const calls = dock({ "shot-completion": "square", "scene-readiness": "full" });
    const status = screen.getByRole("button", { name: "STATUS" });
    expect(status).toHaveTextContent("2/5");
    expect(screen.getByRole("button", { name: "INSIGHT" })).not.toHaveTextContent("/");
    await userEvent.click(status);
    expect(screen.getByText("5 widgets")).toBeInTheDocument();
    await userEvent.click(screen.getByTitle("Add Crew Confirmation"));
    await userEvent.click(within(row("Shot Completion Ring")).getByTitle("Resize to Wide"));
    expect(screen.getByText("5 widgets")).toBeInTheDocument();
    await userEvent.keyboard("{Escape}");
    expect(screen.queryByText("5 widgets")).toBeNull();
    expect(calls).toEqual(["add crew-confirmation 4 2x2", "resize shot-completion wide"]);
  });
});
