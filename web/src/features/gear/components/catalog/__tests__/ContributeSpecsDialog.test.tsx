import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { installLayoutShims, resizeWindow } from "@/test/viewport";

import type { GearCatalogItem } from "../../../model/catalog/catalogEntry";
import { ContributeSpecsDialog } from "../ContributeSpecsDialog";

const mutateAsync = vi.fn(async () => ({ count: 0 }));
vi.mock("../../../data/catalog/useGearSpecContribution", () => ({
  useGearSpecContribution: () => ({ mutateAsync, isPending: false }),
}));

const entry = {
  id: "cat-1",
  canonical_name: "Aputure LS 600d Pro",
  weight_kg: null,
  power_watts: 720,
  amps_at_120v: null,
  amps_at_240v: null,
  amps_dc: null,
  voltage_range: "100-240V AC",
  battery_types: [],
  runtime_minutes: null,
  charging_minutes: null,
  notes: null,
} as unknown as GearCatalogItem;

beforeEach(() => {
  installLayoutShims();
  resizeWindow(1280, 800);
  mutateAsync.mockClear();
});

describe("ContributeSpecsDialog", () => {
  it("sends each filled field read with its unit, and holds back a unit the field does not know", async () => {
    const user = userEvent.setup();
    const onOpenChange = vi.fn();
    render(<ContributeSpecsDialog open onOpenChange={onOpenChange} catalogItem={entry} />);

    expect(screen.getByLabelText("Power (W) current: 720")).toBeInTheDocument();
    expect(screen.getByLabelText("Voltage range current: 100-240V AC")).toBeInTheDocument();
    await user.type(screen.getByLabelText("Weight (kg)"), "2 gallons");
    expect(screen.getByText('"gallons" is not a unit here. Use kg, g, lbs or oz.')).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Contribute (1)" })).toBeDisabled();

    await user.clear(screen.getByLabelText("Weight (kg)"));
    await user.type(screen.getByLabelText("Weight (kg)"), "16.1 lbs");
    await user.type(screen.getByLabelText("Runtime (min)"), "1.5 hours");
    await user.type(screen.getByLabelText("Source / evidence (optional, applies to all)"), " maker sheet ");
    expect(screen.getByText("2 fields to submit")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Contribute (2)" }));

    expect(mutateAsync).toHaveBeenCalledWith({
      catalogItemId: "cat-1",
      evidence: " maker sheet ",
      fields: [
        {
          fieldName: "weight_kg",
          rawInput: "16.1 lbs",
          normalized: { value_numeric: 16.1, value_text: null, unit: "lbs", normalized_numeric: 7.303, normalized_unit: "kg" },
        },
        {
          fieldName: "runtime_minutes",
          rawInput: "1.5 hours",
          normalized: { value_numeric: 1.5, value_text: null, unit: "h", normalized_numeric: 90, normalized_unit: "min" },
        },
      ],
    });
    expect(onOpenChange).toHaveBeenCalledWith(false);
  });
});
