// The block dialog as the day editor meets it: durations read and written back, a new block kept
// as a preset, a failed save that keeps what was typed, and a preset edited from its chip.
import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, it, vi } from "vitest";

import type { BlockPreset } from "../../model/blockPresets";
import { BlockDialog, type BlockDialogProps } from "../BlockDialog";

const PRESET: BlockPreset = {
  id: "p1",
  user_id: "u1",
  kind: "custom",
  label: "Safety walk",
  duration_minutes: 20,
  color: null,
  icon_id: null,
  created_at: "2031-01-01T00:00:00Z",
  updated_at: "2031-01-01T00:00:00Z",
};

function open(overrides: Partial<BlockDialogProps> = {}) {
  const props: BlockDialogProps = {
    open: true,
    onOpenChange: vi.fn(),
    initial: null,
    onSave: vi.fn(async () => undefined),
    onSavePreset: vi.fn(async () => undefined),
    userPresets: [],
    onUpdatePreset: vi.fn(async () => undefined),
    ...overrides,
  };
  render(<BlockDialog {...props} />);
  return props;
}

const duration = () => screen.getByLabelText(/^Duration/) as HTMLInputElement;

it.each(["90", "90m", "1h30", "1.5h", "1h 30m"])("reads %s as 90 minutes and writes it back as 1h30", (typed) => {
  open();
  fireEvent.change(duration(), { target: { value: typed } });
  fireEvent.blur(duration());
  expect(duration().value).toBe("1h30");
});

it("shows the error for a text that is no duration and will not save", async () => {
  open();
  await userEvent.type(screen.getByLabelText("Label"), "Rig");
  fireEvent.change(duration(), { target: { value: "ninety" } });
  fireEvent.blur(duration());
  expect(screen.getByText("Use minutes, “2h”, “1h30”, or “30m”.")).toBeTruthy();
  expect((screen.getByRole("button", { name: "Add block" }) as HTMLButtonElement).disabled).toBe(true);
});

it("adds a Lunch and keeps it as a preset when asked", async () => {
  const props = open();
  fireEvent.change(screen.getByLabelText("Block type"), { target: { value: "lunch" } });
  expect((screen.getByLabelText("Label") as HTMLInputElement).value).toBe("Lunch");
  await userEvent.click(screen.getByRole("checkbox"));
  await userEvent.click(screen.getByRole("button", { name: "Add block" }));
  const block = { kind: "lunch", label: "Lunch", durationMinutes: 30, iconId: "utensils", color: "#e6a750" };
  await waitFor(() => expect(props.onOpenChange).toHaveBeenCalledWith(false));
  expect(props.onSave).toHaveBeenCalledWith(block, null);
  expect(props.onSavePreset).toHaveBeenCalledWith(block);
});

it("stays open with what was typed when the day refuses the block", async () => {
  const props = open({ onSave: vi.fn(async () => Promise.reject(new Error("refused"))) });
  await userEvent.type(screen.getByLabelText("Label"), "Rig");
  await userEvent.click(screen.getByRole("button", { name: "Add block" }));
  await waitFor(() => expect((screen.getByRole("button", { name: "Add block" }) as HTMLButtonElement).disabled).toBe(false));
  expect(props.onOpenChange).not.toHaveBeenCalled();
  expect((screen.getByLabelText("Label") as HTMLInputElement).value).toBe("Rig");
});

it("edits a block without offering presets, and saves it under its own id", async () => {
  const props = open({ initial: { eventId: "e1", kind: "lunch", label: "Lunch", durationMinutes: 45, iconId: null, color: null } });
  expect(screen.getByText("Edit block")).toBeTruthy();
  expect(screen.queryByRole("checkbox")).toBeNull();
  expect(duration().value).toBe("45");
  await userEvent.click(screen.getByRole("button", { name: "Save" }));
  await waitFor(() =>
    expect(props.onSave).toHaveBeenCalledWith(
      { kind: "lunch", label: "Lunch", durationMinutes: 45, iconId: "sparkles", color: "#94a3b8" },
      "e1",
    ),
  );
});

it("edits a preset from its chip without adding a block", async () => {
  const props = open({ userPresets: [PRESET] });
  await userEvent.click(screen.getByRole("button", { name: "Edit preset Safety walk" }));
  expect(screen.getByText("Edit preset")).toBeTruthy();
  expect(duration().value).toBe("20");
  fireEvent.change(duration(), { target: { value: "25" } });
  await userEvent.click(screen.getByRole("button", { name: "Save preset" }));
  await waitFor(() =>
    expect(props.onUpdatePreset).toHaveBeenCalledWith({
      id: "p1",
      kind: "custom",
      label: "Safety walk",
      duration_minutes: 25,
      icon_id: "sparkles",
      color: "#94a3b8",
    }),
  );
  expect(props.onSave).not.toHaveBeenCalled();
});

it("returns from a preset to an empty new block", async () => {
  open({ userPresets: [PRESET] });
  await userEvent.click(screen.getByRole("button", { name: "Edit preset Safety walk" }));
  await userEvent.click(screen.getByRole("button", { name: "Back to add block" }));
  expect(screen.getByText("Add a non-scene block to this day.")).toBeTruthy();
  expect((screen.getByLabelText("Label") as HTMLInputElement).value).toBe("");
  expect(duration().value).toBe("30");
});
