import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import type { EquipmentItem } from "../../model/equipment";
import { nextGearStatus } from "../../model/gearStatus";
import { nextPriority, priorityLabel } from "../../model/priority";
import { GearChipCell, isGearChipColumn } from "../GearChipCells";
import { gearRowEdits } from "../gearRowEdits";

afterEach(cleanup);

const item = { id: "e1", name: "Lens", status: "needed", urgency: "low", quantity: 2 } as EquipmentItem;

describe("GearChipCell", () => {
  it.each([
    ["status", "Status: needed (click to cycle)", { status: nextGearStatus("needed") }],
    ["urgency", `Priority: ${priorityLabel("low")} (click to cycle)`, { urgency: nextPriority("low") }],
  ] as const)("cycles the %s with a click", async (column, label, saved) => {
    const onSave = vi.fn();
    render(<GearChipCell column={column} item={item} edits={gearRowEdits(item, { onSave, deptLabel: String, showOwnerAddress: false })} />);
    await userEvent.setup().click(screen.getByRole("button", { name: label }));
    expect(onSave.mock.calls).toEqual([[item, saved]]);
    expect(Object.values(saved)).not.toContain(item[column]);
  });

  it("shows a viewer the chips without a button", () => {
    render(<GearChipCell column="status" item={item} edits={gearRowEdits(item, { deptLabel: String, showOwnerAddress: false })} />);
    expect(screen.queryByRole("button")).toBeNull();
  });

  it.each([
    ["status", true],
    ["quantity", true],
    ["urgency", true],
    ["name", false],
    ["notes", false],
  ])("counts %s among its columns: %s", (column, expected) => {
    expect(isGearChipColumn(column)).toBe(expected);
  });
});
