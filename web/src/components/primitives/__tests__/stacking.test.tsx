import { cleanup, render, screen } from "@testing-library/react";
import type { ComponentType, ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { installLayoutShims, resizeWindow } from "@/test/viewport";
import { UiAlertDialog, UiAlertDialogContent, UiAlertDialogTitle } from "../../ui/alert-dialog";
import { Dialog, DialogContent, DialogTitle } from "../../ui/dialog";
import { UiDropdownMenu, UiDropdownMenuContent, UiDropdownMenuItem, UiDropdownMenuTrigger } from "../../ui/dropdown-menu";
import { UiPopover, UiPopoverContent, UiPopoverTrigger } from "../../ui/popover";
import { UiTooltip, UiTooltipContent, UiTooltipTrigger } from "../../ui/tooltip";
import { HoverCard, HoverCardContent, HoverCardTrigger } from "../HoverCard";
import { Modal } from "../Modal";
import { PopoverContent, Popover, PopoverTrigger } from "../Popover";
import { TooltipContent, Tooltip, TooltipTrigger } from "../Tooltip";

beforeEach(() => {
  installLayoutShims();
  resizeWindow(1280, 800);
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

const CLASSIC = 50;

// Each floating layer, opened at once, with its panel marked "floating".
const floating: ReadonlyArray<[string, ComponentType, number]> = [
  [
    "classic popover",
    () => (
      <UiPopover defaultOpen>
        <UiPopoverTrigger>Filter</UiPopoverTrigger>
        <UiPopoverContent data-testid="floating">Filters</UiPopoverContent>
      </UiPopover>
    ),
    CLASSIC,
  ],
  [
    "classic dropdown menu",
    () => (
      <UiDropdownMenu defaultOpen modal={false}>
        <UiDropdownMenuTrigger>Sort</UiDropdownMenuTrigger>
        <UiDropdownMenuContent data-testid="floating">
          <UiDropdownMenuItem>By scene</UiDropdownMenuItem>
        </UiDropdownMenuContent>
      </UiDropdownMenu>
    ),
    CLASSIC,
  ],
  [
    "classic tooltip",
    () => (
      <UiTooltip defaultOpen>
        <UiTooltipTrigger>Lens</UiTooltipTrigger>
        <UiTooltipContent data-testid="floating">Focal length</UiTooltipContent>
      </UiTooltip>
    ),
    CLASSIC,
  ],
  [
    "hover card",
    () => (
      <HoverCard defaultOpen>
        <HoverCardTrigger>Ada</HoverCardTrigger>
        <HoverCardContent data-testid="floating">Director of photography</HoverCardContent>
      </HoverCard>
    ),
    CLASSIC,
  ],
  [
    "canonical popover",
    () => (
      <Popover defaultOpen modal={false}>
        <PopoverTrigger>Colour</PopoverTrigger>
        <PopoverContent data-testid="floating">Swatches</PopoverContent>
      </Popover>
    ),
    75,
  ],
  [
    "canonical tooltip",
    () => (
      <Tooltip defaultOpen>
        <TooltipTrigger>Lock</TooltipTrigger>
        <TooltipContent data-testid="floating">Lock the script</TooltipContent>
      </Tooltip>
    ),
    80,
  ],
];

function InModal({ children }: { children: ReactNode }) {
  return (
    <Modal open>
      <Modal.Content title="Edit shot">{children}</Modal.Content>
    </Modal>
  );
}

function InClassicDialog({ children }: { children: ReactNode }) {
  return (
    <Dialog open>
      <DialogContent aria-describedby={undefined}>
        <DialogTitle>Edit shot</DialogTitle>
        {children}
      </DialogContent>
    </Dialog>
  );
}

// The level a utility class gives the panel when no inline level overrides it.
function classLevel(element: HTMLElement): number {
  const match = /(?:^|\s)z-\[?(\d+)\]?(?:\s|$)/.exec(element.className);
  return match ? Number(match[1]) : Number.NaN;
}

function levelOf(element: HTMLElement): number {
  // The positioned wrapper of a floating panel takes the panel's level; that is what stacks.
  const wrapper = element.closest<HTMLElement>("[data-radix-popper-content-wrapper]");
  return Number((wrapper ?? element).style.zIndex || Number.NaN);
}

describe.each(floating)("a %s", (_, Floating, ownLevel) => {
  it("opened outside any dialog keeps its own level", () => {
    render(<Floating />);
    const panel = screen.getAllByTestId("floating")[0] as HTMLElement;
    expect(panel.style.zIndex === "" ? classLevel(panel) : levelOf(panel)).toBe(ownLevel);
  });

  it.each([
    ["canonical modal", InModal],
    ["classic dialog", InClassicDialog],
  ])("opened inside a %s rises above the dialog's panel", (_, Around) => {
    // Opened once the dialog is up, as a user would open it.
    const { rerender } = render(<Around>{null}</Around>);
    rerender(
      <Around>
        <Floating />
      </Around>,
    );
    const dialog = screen.getByRole("dialog", { name: "Edit shot" });
    const dialogLevel = Number(dialog.style.zIndex || 71);
    const panel = screen.getAllByTestId("floating")[0] as HTMLElement;
    expect(levelOf(panel)).toBeGreaterThan(dialogLevel);
  });
});

describe("a classic alert dialog opened from inside a dialog", () => {
  it("covers the dialog with its backdrop and panel", () => {
    const { rerender } = render(<InModal>{null}</InModal>);
    rerender(
      <InModal>
        <UiAlertDialog open>
          <UiAlertDialogContent aria-describedby={undefined}>
            <UiAlertDialogTitle>Discard changes?</UiAlertDialogTitle>
          </UiAlertDialogContent>
        </UiAlertDialog>
      </InModal>,
    );
    const modal = screen.getByRole("dialog", { hidden: true });
    const alert = screen.getByRole("alertdialog");
    const backdrop = alert.previousElementSibling as HTMLElement;
    expect(Number(backdrop.style.zIndex)).toBeGreaterThan(Number(modal.style.zIndex));
    expect(Number(alert.style.zIndex)).toBeGreaterThan(Number(backdrop.style.zIndex));
  });
});
