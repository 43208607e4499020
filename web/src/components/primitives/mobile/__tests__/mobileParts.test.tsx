import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { Kbd } from "../../Kbd";
import { MobileCard } from "../MobileCard";
import { MobileToolbarOverflow } from "../MobileToolbarOverflow";
import { mobileColumnCount, mobileViewMode, pickMobileValue } from "../mobileViewPolicy";

// Simulated typing and clicking is slow on a loaded machine; the default 5 s is too tight.
const INTERACTION_TIMEOUT = 20_000;

afterEach(cleanup);

function setWidth(width: number) {
  Object.defineProperty(window, "innerWidth", { configurable: true, value: width });
  window.matchMedia = ((query: string) => ({
    matches: query.includes("max-width") && width < 768,
    media: query,
    addEventListener: () => undefined,
    removeEventListener: () => undefined,
  })) as unknown as typeof window.matchMedia;
}

describe("mobileViewPolicy", { timeout: INTERACTION_TIMEOUT }, () => {
  it.each([
    [true, 4, 1],
    [false, 4, 4],
    [false, 0, 1],
    [false, -2, 1],
  ])("on a phone=%s, %i columns become %i", (mobile, count, columns) => {
    expect(mobileColumnCount(mobile, count)).toBe(columns);
  });

  it("picks the phone value only on a phone and keeps every view mode", () => {
    expect(pickMobileValue(true, "desktop", "phone")).toBe("phone");
    expect(pickMobileValue(false, "desktop", "phone")).toBe("desktop");
    expect(mobileViewMode("kanban")).toBe("kanban");
  });
});

describe("Kbd", { timeout: INTERACTION_TIMEOUT }, () => {
  it("shows its shortcut on a wide window and nothing on a phone", () => {
    setWidth(1280);
    const { container, unmount } = render(<Kbd shortcut="⌘K" />);
    expect(container.querySelector("kbd")).toHaveTextContent("⌘K");
    unmount();
    setWidth(390);
    expect(render(<Kbd shortcut="⌘K" />).container).toBeEmptyDOMElement();
  });

  it("renders nothing without a label", () => {
    setWidth(1280);
    expect(render(<Kbd />).container).toBeEmptyDOMElement();
  });

  it("labels an entry of the shortcut table, and nothing for an action without an entry", () => {
    setWidth(1280);
    const entry = { key: "a", alt: true, shift: true, label: "New scene", action: "new-scene", scope: "shotlist" } as const;
    const { container, unmount } = render(<Kbd entry={entry} />);
    expect(container.querySelector("kbd")?.textContent).toMatch(/^(Alt\+Shift\+A|⌥⇧A)$/);
    unmount();
    expect(render(<Kbd entry={undefined} />).container).toBeEmptyDOMElement();
  });
});

describe("MobileCard", { timeout: INTERACTION_TIMEOUT }, () => {
  it("is a link when given both an address and a click handler", async () => {
    const user = userEvent.setup();
    const onClick = vi.fn();
    render(
      <MemoryRouter>
        <Routes>
          <Route
            path="/"
            element={
              <MobileCard to="/project/7" onClick={onClick} aria-label="Project 7">
                Project 7
              </MobileCard>
            }
          />
          <Route path="/project/7" element={<p>Project page</p>} />
        </Routes>
      </MemoryRouter>,
    );
    expect(screen.queryByRole("button")).toBeNull();
    await user.click(screen.getByRole("link", { name: "Project 7" }));
    expect(screen.getByText("Project page")).toBeInTheDocument();
    expect(onClick).not.toHaveBeenCalled();
  });

  it("is a button with only a click handler", async () => {
    const user = userEvent.setup();
    const onClick = vi.fn();
    render(<MobileCard onClick={onClick}>Day 2</MobileCard>);
    await user.click(screen.getByRole("button", { name: "Day 2" }));
    expect(onClick).toHaveBeenCalledOnce();
  });
});

describe("MobileToolbarOverflow", { timeout: INTERACTION_TIMEOUT }, () => {
  it("renders nothing without actions", () => {
    expect(render(<MobileToolbarOverflow actions={[]} />).container).toBeEmptyDOMElement();
  });

  it("closes its sheet and runs the tapped action; a disabled action cannot be tapped", async () => {
    // The sheet's drag handling captures the pointer, which the test document lacks.
    Object.assign(Element.prototype, { setPointerCapture: () => undefined, releasePointerCapture: () => undefined });
    const user = userEvent.setup();
    const exported = vi.fn();
    const deleted = vi.fn();
    render(
      <MobileToolbarOverflow
        actions={[
          { label: "Export PDF", onClick: exported },
          { label: "Delete", onClick: deleted, disabled: true, destructive: true },
        ]}
      />,
    );
    await user.click(screen.getByRole("button", { name: "More actions" }));
    const sheet = await screen.findByRole("dialog");
    expect(sheet).toHaveTextContent("Actions");
    expect(screen.getByRole("button", { name: "Delete" })).toBeDisabled();
    await user.click(screen.getByRole("button", { name: "Export PDF" }));
    expect(exported).toHaveBeenCalledOnce();
    await waitFor(() => expect(sheet).toHaveAttribute("data-state", "closed"));
    expect(deleted).not.toHaveBeenCalled();
  });
});
