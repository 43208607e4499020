import { fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { MemoryRouter } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { Modal } from "../../primitives/Modal";
import { TooltipProvider } from "../../primitives/Tooltip";
import { BreadcrumbTrail } from "../BreadcrumbTrail";
import { DocumentTitle, DocumentTitleBar } from "../DocumentTitle";
import { SidePanel } from "../SidePanel";

function renderInApp(ui: React.ReactNode) {
  return render(
    <MemoryRouter>
      <TooltipProvider>{ui}</TooltipProvider>
    </MemoryRouter>,
  );
}

afterEach(() => vi.restoreAllMocks());

describe("DocumentTitle", () => {
  it.each([
    ["commits the typed title with Enter", "Blocking notes{Enter}", ["Blocking notes"]],
    ["commits the trimmed title on leaving the field", "  Blocking notes  {Tab}", ["Blocking notes"]],
    ["ignores an empty title", "   {Enter}", []],
    ["ignores the unchanged title", "Shot plan{Enter}", []],
    ["puts the old title back with Escape and commits nothing", "Blocking{Escape}", []],
  ])("%s", async (_case, typed, renames) => {
    const onRename = vi.fn();
    renderInApp(<DocumentTitle title="Shot plan" onRename={onRename} />);
    await userEvent.click(screen.getByRole("button", { name: "Rename document: Shot plan" }));
    const field = screen.getByRole<HTMLInputElement>("textbox", { name: "Document title" });
    expect(field).toHaveFocus();
    expect([field.selectionStart, field.selectionEnd]).toEqual([0, "Shot plan".length]);
    await userEvent.clear(field);
    await userEvent.type(field, typed);
    expect(onRename.mock.calls.map(([title]) => title)).toEqual(renames);
    expect(screen.queryByRole("textbox")).toBeNull();
    expect(screen.getByRole("button", { name: "Rename document: Shot plan" })).toHaveTextContent("Shot plan");
  });

  it("is plain text without a rename handler", () => {
    renderInApp(<DocumentTitle title="Call sheet 3" />);
    expect(screen.getByText("Call sheet 3")).toBeInTheDocument();
    expect(screen.queryByRole("button")).toBeNull();
  });

  it("keeps the keys typed into it from the page's shortcuts", async () => {
    const heard: string[] = [];
    const listener = (event: KeyboardEvent) => heard.push(event.key);
    window.addEventListener("keydown", listener);
    try {
      renderInApp(<DocumentTitle title="Shot plan" onRename={() => {}} />);
      await userEvent.click(screen.getByRole("button", { name: "Rename document: Shot plan" }));
      await userEvent.keyboard("k{Control>}z{/Control}");
      expect(heard).toEqual([]);
    } finally {
      window.removeEventListener("keydown", listener);
    }
  });

  it("restores the title on Escape without closing the dialog around it", async () => {
    const onRename = vi.fn();
    renderInApp(<TitleInDialog onRename={onRename} />);
    await userEvent.click(screen.getByRole("button", { name: "Rename document: Shot plan" }));
    await userEvent.type(screen.getByRole("textbox", { name: "Document title" }), "x{Escape}");
    expect(screen.getByText("still open")).toBeInTheDocument();
    expect(onRename).not.toHaveBeenCalled();
    await userEvent.keyboard("{Escape}");
    expect(screen.queryByText("still open")).toBeNull();
  });

  it("restores the title on Escape without closing the drawer around it, which Escape closes otherwise", async () => {
    function Drawer() {
      const [open, setOpen] = useState(true);
      return (
        <SidePanel open={open} onOpenChange={setOpen}>
          <DocumentTitle title="Shot plan" onRename={() => {}} />
        </SidePanel>
      );
    }
    const { container } = renderInApp(<Drawer />);
    const panel = container.querySelector("[data-flush-drawer]")!;
    await userEvent.click(screen.getByRole("button", { name: "Rename document: Shot plan" }));
    await userEvent.keyboard("{Escape}");
    expect(panel).not.toHaveAttribute("aria-hidden");
    fireEvent.keyDown(screen.getByRole("button", { name: "Rename document: Shot plan" }), { key: "Escape" });
    expect(panel).toHaveAttribute("aria-hidden", "true");
  });
});

// A dialog that closes itself on Escape, as every modal layer does.
function TitleInDialog({ onRename }: { onRename: (title: string) => void }) {
  const [open, setOpen] = useState(true);
  return (
    <Modal open={open} onOpenChange={setOpen}>
      <Modal.Content title="Document settings">
        <p>still open</p>
        <DocumentTitle title="Shot plan" onRename={onRename} />
      </Modal.Content>
    </Modal>
  );
}

describe("DocumentTitleBar", () => {
  it("leads back and shows the title when one is given", async () => {
    const onBack = vi.fn();
    const { rerender } = renderInApp(<DocumentTitleBar onBack={onBack} />);
    await userEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(onBack).toHaveBeenCalledOnce();
    expect(screen.getAllByRole("button")).toHaveLength(1);
    rerender(
      <MemoryRouter>
        <TooltipProvider>
          <DocumentTitleBar onBack={onBack} title="Moodboard" onRename={() => {}} />
        </TooltipProvider>
      </MemoryRouter>,
    );
    expect(screen.getByRole("button", { name: "Rename document: Moodboard" })).toBeInTheDocument();
  });
});

describe("BreadcrumbTrail", () => {
  it("links the ancestors and renames the last segment in place, letting keys reach the page", async () => {
    const onRename = vi.fn();
    const heard: string[] = [];
    const listener = (event: KeyboardEvent) => heard.push(event.key);
    window.addEventListener("keydown", listener);
    try {
      renderInApp(
        <BreadcrumbTrail
          segments={[
            { label: "Home", href: "/" },
            { label: "Night Shoot", editable: true, onRename, status: "saved" },
          ]}
        />,
      );
      expect(screen.getByRole("link", { name: "Home" })).toHaveAttribute("href", "/");
      expect(screen.getByText("Saved")).toBeInTheDocument();
      await userEvent.click(screen.getByRole("button", { name: "Night Shoot" }));
      const field = screen.getByRole("textbox", { name: "Page title" });
      await userEvent.clear(field);
      await userEvent.type(field, "Day Shoot{Enter}");
      expect(onRename).toHaveBeenCalledWith("Day Shoot");
      expect(heard).toContain("Enter");
    } finally {
      window.removeEventListener("keydown", listener);
    }
  });

  it("shows the last segment as plain text when it is not editable", () => {
    renderInApp(
      <BreadcrumbTrail
        segments={[
          { label: "Home", href: "/" },
          { label: "Gear", status: "error" },
        ]}
      />,
    );
    expect(screen.queryByRole("button")).toBeNull();
    expect(screen.getByText("Gear")).toHaveAttribute("aria-current", "page");
    expect(screen.getByText("Error")).toBeInTheDocument();
  });
});
