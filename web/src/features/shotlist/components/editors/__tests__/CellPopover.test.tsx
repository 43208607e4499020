import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";

import * as popover from "@/components/primitives/Popover";
import { CellPopover } from "../CellPopover";

vi.mock("@/components/primitives/Popover", async (original) => {
  const actual = await original<typeof popover>();
  return { ...actual, Popover: vi.fn(actual.Popover) };
});

function Editor() {
  const [open, setOpen] = useState(false);
  return (
    <CellPopover
      open={open}
      onOpenChange={setOpen}
      trigger={(anchor) => (
        <button ref={anchor} type="button" aria-expanded={open} onClick={() => setOpen(true)}>
          Lens: 50mm
        </button>
      )}
    >
      <button type="button" onClick={() => setOpen(false)}>
        Done
      </button>
    </CellPopover>
  );
}

describe("a cell editor's popover", () => {
  it("mounts its parts only once opened, on the same trigger, and gives the focus back to it", async () => {
    vi.mocked(popover.Popover).mockClear();
    render(<Editor />);
    const trigger = screen.getByRole("button", { name: "Lens: 50mm" });
    expect(popover.Popover).not.toHaveBeenCalled();

    trigger.focus();
    fireEvent.click(trigger);
    await screen.findByRole("dialog");
    expect(screen.getByRole("button", { name: "Lens: 50mm", hidden: true })).toBe(trigger);
    expect(trigger).toHaveAttribute("aria-expanded", "true");

    fireEvent.click(screen.getByRole("button", { name: "Done" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).not.toBeInTheDocument());
    expect(trigger).toHaveFocus();
    expect(trigger).toHaveAttribute("aria-expanded", "false");
  });
});
