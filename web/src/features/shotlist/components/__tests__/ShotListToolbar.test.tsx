import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { ShotListToolbar } from "../ShotListToolbar";

function renderToolbar(enabledViews: readonly string[]) {
  const onViewChange = vi.fn();
  render(
    <ShotListToolbar
      canEdit={false}
      onAddScene={() => {}}
      addingScene={false}
      view="table"
      onViewChange={onViewChange}
      scriptOpen={false}
      onToggleScript={() => {}}
      columnsMenu={null}
      displayMenu={null}
      enabledViews={enabledViews}
    />,
  );
  return onViewChange;
}

describe("the shot list's view switcher", () => {
  it("names each offered view and draws its icon", async () => {
    const onViewChange = renderToolbar(["table", "rows", "cards", "board"]);
    const switcher = screen.getByRole("tablist", { name: "Shotlist view mode" });
    const tabs = screen.getAllByRole("tab");
    expect(tabs.map((tab) => tab.getAttribute("aria-label"))).toEqual(["Table", "Rows", "Cards"]);
    await waitFor(() => expect(tabs.every((tab) => tab.querySelector("svg") !== null)).toBe(true));
    expect(switcher.closest("[data-tour='shotlist-view-switcher']")).not.toBeNull();

    fireEvent.click(screen.getByRole("tab", { name: "Cards" }));
    expect(onViewChange).toHaveBeenCalledWith("cards");
  });

  it("offers only the enabled views", () => {
    renderToolbar(["table", "cards"]);
    expect(screen.getAllByRole("tab").map((tab) => tab.getAttribute("aria-label"))).toEqual(["Table", "Cards"]);
  });
});
