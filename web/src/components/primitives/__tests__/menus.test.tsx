import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { installLayoutShims } from "@/test/viewport";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "../DropdownMenu";
import { Menubar, MenubarContent, MenubarItem, MenubarMenu, MenubarTrigger } from "../Menubar";

let vibrate: ReturnType<typeof vi.fn>;
beforeEach(() => {
  installLayoutShims();
  vibrate = vi.fn();
  Object.defineProperty(navigator, "vibrate", { configurable: true, value: vibrate });
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

function ShotMenu({ onPick }: { onPick: (name: string) => void }) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger>Shot actions</DropdownMenuTrigger>
      <DropdownMenuContent>
        <DropdownMenuItem onSelect={() => onPick("rename")}>Rename</DropdownMenuItem>
        <DropdownMenuItem disabled onSelect={() => onPick("move")}>
          Move
        </DropdownMenuItem>
        <DropdownMenuItem onSelect={() => onPick("duplicate")}>Duplicate</DropdownMenuItem>
        <DropdownMenuItem destructive onSelect={() => onPick("delete")}>
          Delete
        </DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}

describe("DropdownMenu", () => {
  it.each([
    ["arrows skip a disabled item, Enter picks", "{ArrowDown}{Enter}", "duplicate"],
    ["arrows wrap nowhere past the end, Space picks", "{ArrowDown}{ArrowDown}{ArrowDown}{ArrowDown} ", "delete"],
    ["typeahead jumps to the item", "del{Enter}", "delete"],
    ["ArrowUp moves back", "{ArrowDown}{ArrowUp}{Enter}", "rename"],
  ])("%s", async (_, keys, picked) => {
    const user = userEvent.setup();
    const onPick = vi.fn();
    render(<ShotMenu onPick={onPick} />);
    const trigger = screen.getByRole("button", { name: "Shot actions" });
    trigger.focus();
    await user.keyboard("{Enter}");
    expect(screen.getByRole("menuitem", { name: "Rename" })).toHaveFocus();
    await user.keyboard(keys);
    expect(onPick).toHaveBeenCalledExactlyOnceWith(picked);
    await waitFor(() => expect(screen.queryByRole("menu")).not.toBeInTheDocument());
    expect(trigger).toHaveFocus();
  });

  it("gives the selection pulse before the item's own action", async () => {
    const user = userEvent.setup();
    const pulsedFirst = vi.fn(() => vibrate.mock.calls.length);
    render(<ShotMenu onPick={pulsedFirst} />);
    await user.click(screen.getByRole("button", { name: "Shot actions" }));
    await user.click(screen.getByRole("menuitem", { name: "Rename" }));
    expect(pulsedFirst).toHaveReturnedWith(1);
    expect(vibrate).toHaveBeenCalledWith(5);
  });

  it("closes on Escape without picking anything", async () => {
    const user = userEvent.setup();
    const onPick = vi.fn();
    render(<ShotMenu onPick={onPick} />);
    await user.click(screen.getByRole("button", { name: "Shot actions" }));
    await user.keyboard("{Escape}");
    await waitFor(() => expect(screen.queryByRole("menu")).not.toBeInTheDocument());
    expect(onPick).not.toHaveBeenCalled();
  });
});

function AppMenubar({ onPick }: { onPick: (name: string) => void }) {
  return (
    <Menubar>
      <MenubarMenu>
        <MenubarTrigger>File</MenubarTrigger>
        <MenubarContent>
          <MenubarItem onSelect={() => onPick("new")}>New project</MenubarItem>
          <MenubarItem onSelect={() => onPick("export")}>Export PDF</MenubarItem>
        </MenubarContent>
      </MenubarMenu>
      <MenubarMenu>
        <MenubarTrigger>Edit</MenubarTrigger>
        <MenubarContent>
          <MenubarItem onSelect={() => onPick("undo")}>Undo</MenubarItem>
          <MenubarItem onSelect={() => onPick("redo")}>Redo</MenubarItem>
        </MenubarContent>
      </MenubarMenu>
    </Menubar>
  );
}

describe("Menubar", () => {
  it.each([
    ["ArrowDown opens the focused menu, Enter picks", "{ArrowDown}{ArrowDown}{Enter}", "export"],
    ["ArrowRight along the closed bar, then Space", "{ArrowRight}{ArrowDown} ", "undo"],
    ["typeahead inside an open menu", "{ArrowDown}ex{Enter}", "export"],
  ])("%s", async (_, keys, picked) => {
    const user = userEvent.setup();
    const onPick = vi.fn();
    render(<AppMenubar onPick={onPick} />);
    screen.getByRole("menuitem", { name: "File" }).focus();
    await user.keyboard(keys);
    expect(onPick).toHaveBeenCalledExactlyOnceWith(picked);
  });

  it("moves the open menu along the bar with the arrows", async () => {
    const user = userEvent.setup();
    render(<AppMenubar onPick={vi.fn()} />);
    screen.getByRole("menuitem", { name: "File" }).focus();
    await user.keyboard("{ArrowDown}");
    expect(screen.getByRole("menuitem", { name: "New project" })).toBeInTheDocument();
    await user.keyboard("{ArrowRight}");
    expect(screen.getByRole("menuitem", { name: "Undo" })).toBeInTheDocument();
    expect(screen.queryByRole("menuitem", { name: "New project" })).not.toBeInTheDocument();
    await user.keyboard("{ArrowLeft}");
    expect(screen.getByRole("menuitem", { name: "New project" })).toBeInTheDocument();
  });
});
