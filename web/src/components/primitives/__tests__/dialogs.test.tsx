import { cleanup, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { installLayoutShims, resizeWindow } from "@/test/viewport";
import { AlertDialog } from "../AlertDialog";
import { Drawer, drawerGeometry } from "../Drawer";
import { Modal } from "../Modal";

beforeEach(() => {
  installLayoutShims();
  resizeWindow(1280, 800);
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

function ModalFixture() {
  return (
    <Modal>
      <Modal.Trigger>Open settings</Modal.Trigger>
      <Modal.Content title="Settings" description="Project settings" footer={<button type="button">Save</button>}>
        <input aria-label="Title" />
      </Modal.Content>
    </Modal>
  );
}

function DrawerFixture() {
  return (
    <Drawer>
      <Drawer.Trigger>Open details</Drawer.Trigger>
      <Drawer.Content placement="left">
        <Drawer.Header>
          <Drawer.Title>Details</Drawer.Title>
          <Drawer.Description>Shot details</Drawer.Description>
        </Drawer.Header>
        <Drawer.Body>
          <input aria-label="Lens" />
        </Drawer.Body>
      </Drawer.Content>
    </Drawer>
  );
}

function AlertFixture() {
  return (
    <AlertDialog>
      <AlertDialog.Trigger>Delete scene</AlertDialog.Trigger>
      <AlertDialog.Content>
        <AlertDialog.Header>
          <AlertDialog.Title>Delete this scene?</AlertDialog.Title>
        </AlertDialog.Header>
        <AlertDialog.Body>
          <AlertDialog.Description>Its shots are deleted with it.</AlertDialog.Description>
        </AlertDialog.Body>
        <AlertDialog.Footer>
          <AlertDialog.Cancel>Cancel</AlertDialog.Cancel>
          <AlertDialog.Action>Delete</AlertDialog.Action>
        </AlertDialog.Footer>
      </AlertDialog.Content>
    </AlertDialog>
  );
}

describe.each([
  ["Modal", ModalFixture, "Open settings"],
  ["Drawer", DrawerFixture, "Open details"],
])("%s", (_, Fixture, triggerName) => {
  it("keeps focus inside while open and returns it to the trigger on Escape", async () => {
    const user = userEvent.setup();
    render(<Fixture />);
    const trigger = screen.getByRole("button", { name: triggerName });
    await user.click(trigger);
    const dialog = screen.getByRole("dialog");
    expect(dialog).toContainElement(document.activeElement as HTMLElement);
    for (let step = 0; step < 5; step += 1) {
      await user.tab();
      expect(dialog).toContainElement(document.activeElement as HTMLElement);
    }
    await user.keyboard("{Escape}");
    await waitFor(() => expect(screen.queryByRole("dialog")).not.toBeInTheDocument());
    expect(trigger).toHaveFocus();
  });

  it("closes on a press outside the panel and on its close button", async () => {
    const user = userEvent.setup();
    render(<Fixture />);
    await user.click(screen.getByRole("button", { name: triggerName }));
    const backdrop = document.querySelector<HTMLElement>(".rk-modal-overlay, .rk-drawer-overlay");
    if (!backdrop) throw new Error("no backdrop");
    await user.click(backdrop);
    await waitFor(() => expect(screen.queryByRole("dialog")).not.toBeInTheDocument());

    await user.click(screen.getByRole("button", { name: triggerName }));
    await user.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Close" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).not.toBeInTheDocument());
  });
});

describe("AlertDialog", () => {
  it("stays open on a press outside and closes on Escape", async () => {
    const user = userEvent.setup();
    render(<AlertFixture />);
    const trigger = screen.getByRole("button", { name: "Delete scene" });
    await user.click(trigger);
    const backdrop = document.querySelector<HTMLElement>(".rk-alert-dialog-overlay");
    if (!backdrop) throw new Error("no backdrop");
    await user.click(backdrop);
    expect(screen.getByRole("alertdialog")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Close" })).not.toBeInTheDocument();
    await user.keyboard("{Escape}");
    await waitFor(() => expect(screen.queryByRole("alertdialog")).not.toBeInTheDocument());
    expect(trigger).toHaveFocus();
  });

  it("closes through Cancel and through the action", async () => {
    const user = userEvent.setup();
    render(<AlertFixture />);
    for (const choice of ["Cancel", "Delete"]) {
      await user.click(screen.getByRole("button", { name: "Delete scene" }));
      await user.click(screen.getByRole("button", { name: choice }));
      await waitFor(() => expect(screen.queryByRole("alertdialog")).not.toBeInTheDocument());
    }
  });
});

describe("Modal on a phone", () => {
  it.each([
    [767, true, /^calc\(12px \+ env\(safe-area-inset-top\)\)$/],
    [768, false, /^12px$/],
  ])("at %i px wide is full screen: %s", async (width, mobile, closeTop) => {
    resizeWindow(width);
    const user = userEvent.setup();
    render(<ModalFixture />);
    await user.click(screen.getByRole("button", { name: "Open settings" }));
    const dialog = screen.getByRole("dialog");
    expect(dialog.classList.contains("rk-modal-content--mobile")).toBe(mobile);
    expect(dialog.style.borderRadius).toBe(mobile ? "0px" : "var(--radius-lg)");
    expect(within(dialog).getByRole("button", { name: "Close" }).style.top).toMatch(closeTop);
  });
});

describe("drawerGeometry", () => {
  it.each([
    ["right", { right: 0, width: "min(480px, calc(100vw - 32px))", borderRight: "none" }],
    ["left", { left: 0, width: "min(360px, calc(100vw - 32px))", borderLeft: "none" }],
    ["bottom", { bottom: 0, width: "100%", height: "min(2000px, calc(100vh - 32px))", borderBottom: "none" }],
  ] as const)("places a %s drawer against its edge, never larger than the window allows", (placement, expected) => {
    const width = placement === "left" ? 360 : 480;
    expect(drawerGeometry(placement, width, 2000)).toMatchObject(expected);
  });

  it("uses a text size unchanged", () => {
    expect(drawerGeometry("bottom", 480, "60vh").height).toBe("min(60vh, calc(100vh - 32px))");
  });
});
