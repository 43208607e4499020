import { cleanup, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import type { EquipmentItem } from "../../model/equipment";
import { DEFAULT_DISPLAY } from "../../model/gearColumns";
import { cardGroups } from "../../model/gearListView";
import { GearCards } from "../GearCards";
import type { GearCellContext } from "../gearCellContext";
import { GearListRows } from "../GearListRows";

afterEach(cleanup);

const alexa = {
  id: "e1",
  name: "ARRI Alexa Mini LF",
  category: "camera",
  quantity: 2,
  status: "confirmed",
  urgency: "low",
  ownership: "North Rentals",
  owner_address: "1 Dock St",
  pickup_date: "2026-05-01",
  dropoff_date: "2026-05-04",
  notes: "Bring the spare batteries",
  created_at: "2026-01-01",
} as EquipmentItem;

const context = (patch: Partial<GearCellContext> = {}): GearCellContext => ({
  deptLabel: (value) => (value === "camera" ? "Camera" : String(value)),
  showOwnerAddress: true,
  ...patch,
});

describe("the gear cards", () => {
  it("show the chips and the lines the display options ask for, and no edit buttons for viewers", () => {
    render(<GearCards groups={cardGroups([alexa])} grouped context={context()} display={DEFAULT_DISPLAY} selection={null} />);
    const card = screen.getByRole("article", { name: "ARRI Alexa Mini LF" });
    for (const text of [
      "Camera",
      "×2",
      "Confirmed",
      "Standard",
      "North Rentals",
      "1 Dock St",
      "May 1, 2026",
      "May 4, 2026",
      "Bring the spare batteries",
    ]) {
      expect(within(card).getByText(text, { exact: false })).toBeTruthy();
    }
    expect(within(card).queryByRole("button")).toBeNull();
    expect(within(card).queryByRole("checkbox")).toBeNull();
  });

  it("leave out the owner, dates and notes when those options are off", () => {
    render(
      <GearCards
        groups={cardGroups([alexa])}
        grouped={false}
        context={context({ onSave: vi.fn() })}
        display={{ ...DEFAULT_DISPLAY, ownership: false, dates: false, notes: false }}
        selection={{ selected: new Set(), toggle: vi.fn() }}
        onDelete={vi.fn()}
      />,
    );
    const card = screen.getByRole("article", { name: "ARRI Alexa Mini LF" });
    expect(within(card).queryByText("Owner:")).toBeNull();
    expect(within(card).queryByText("Pickup:")).toBeNull();
    expect(within(card).queryByText("Notes:")).toBeNull();
    expect(within(card).getByRole("button", { name: "Edit ARRI Alexa Mini LF" })).toBeTruthy();
    expect(within(card).getByRole("checkbox", { name: "Select item" })).toBeTruthy();
  });
});

describe("the gear list", () => {
  it.each([
    [true, "North Rentals · 1 Dock St"],
    [false, "North Rentals"],
  ])("shows the owner chip (address shown: %s) as %j", (showOwnerAddress, owner) => {
    render(
      <GearListRows groups={cardGroups([alexa])} context={context({ showOwnerAddress })} display={DEFAULT_DISPLAY} selection={null} />,
    );
    expect(screen.getByText(owner)).toBeTruthy();
    expect(screen.getByText("May 1, 2026 → May 4, 2026")).toBeTruthy();
  });
});
