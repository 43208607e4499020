import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { installLayoutShims, resizeWindow } from "@/test/viewport";
import { buttonColors } from "../Button/buttonLooks";
import { ConfirmDialog, type ConfirmDialogProps } from "../ConfirmDialog";

beforeEach(() => {
  installLayoutShims();
  resizeWindow(1280, 800);
});
afterEach(cleanup);

// Opens from a trigger and closes through onClose, as every caller holds it.
function Harness(props: Partial<ConfirmDialogProps> & { onConfirm: () => void; onClose?: () => void }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button" onClick={() => setOpen(true)}>
        Delete scene
      </button>
      <ConfirmDialog
        title="Delete this scene?"
        description="Its shots are deleted with it."
        confirmLabel="Delete"
        {...props}
        open={open}
        onClose={() => {
          props.onClose?.();
          setOpen(false);
        }}
      />
    </>
  );
}

async function openDialog() {
  const user = userEvent.setup();
  await user.click(screen.getByRole("button", { name: "Delete scene" }));
  const dialog = await screen.findByRole("alertdialog", { name: "Delete this scene?" });
  return { user, dialog };
}

const restingFill = (variant: "destructive" | "primary") =>
  buttonColors(variant, { hovered: false, pressed: false, inactive: false }).background;

describe("ConfirmDialog", () => {
  it("shows its texts, focuses Cancel, confirms through the action and then closes", async () => {
    const onConfirm = vi.fn();
    const onClose = vi.fn();
    render(<Harness onConfirm={onConfirm} onClose={onClose} />);
    const { user, dialog } = await openDialog();
    expect(dialog).toHaveAccessibleDescription("Its shots are deleted with it.");
    // The safe answer holds the focus, so a stray Enter does not delete.
    expect(screen.getByRole("button", { name: "Cancel" })).toHaveFocus();
    await user.click(screen.getByRole("button", { name: "Delete" }));
    expect(onConfirm).toHaveBeenCalledTimes(1);
    expect(onClose).toHaveBeenCalledTimes(1);
    await waitFor(() => expect(screen.queryByRole("alertdialog")).toBeNull());
  });

  it.each([
    ["its Cancel button", (user: ReturnType<typeof userEvent.setup>) => user.click(screen.getByRole("button", { name: "Keep it" }))],
    ["Escape", (user: ReturnType<typeof userEvent.setup>) => user.keyboard("{Escape}")],
  ])("closes without confirming through %s", async (_, dismiss) => {
    const onConfirm = vi.fn();
    const onClose = vi.fn();
    render(<Harness cancelLabel="Keep it" onConfirm={onConfirm} onClose={onClose} />);
    const { user } = await openDialog();
    await dismiss(user);
    await waitFor(() => expect(screen.queryByRole("alertdialog")).toBeNull());
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(onConfirm).not.toHaveBeenCalled();
  });

  it("stays open after a slow confirmation starts and disables the action while busy", async () => {
    function SlowHarness() {
      const [busy, setBusy] = useState(false);
      return <Harness busy={busy} onConfirm={() => setBusy(true)} />;
    }
    render(<SlowHarness />);
    const { user, dialog } = await openDialog();
    const action = screen.getByRole("button", { name: "Delete" });
    expect(action).toBeEnabled();
    await user.click(action);
    expect(dialog).toBeInTheDocument();
    expect(action).toBeDisabled();
    expect(screen.getByRole("button", { name: "Cancel" })).toBeEnabled();
  });

  it.each([
    [undefined, "destructive"],
    ["primary", "primary"],
  ] as const)("gives the action the %s tone the %s look", async (tone, look) => {
    render(<Harness tone={tone} onConfirm={vi.fn()} />);
    await openDialog();
    expect(screen.getByRole("button", { name: "Delete" }).style.background).toBe(restingFill(look));
  });
});
