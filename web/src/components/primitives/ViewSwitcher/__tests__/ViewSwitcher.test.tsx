import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useRef, type ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { TopbarCollapseProvider } from "../../Button/TopbarCollapseProvider";
import { ViewSwitcher } from "../ViewSwitcher";

// Simulated typing and clicking is slow on a loaded machine; the default 5 s is too tight.
const INTERACTION_TIMEOUT = 20_000;

afterEach(cleanup);

const ITEMS = [
  { value: "table", label: "Table" },
  { value: "cards", label: "Cards" },
  { value: "board", label: "Board", disabled: true },
];

function NarrowTopbar({ children }: { children: ReactNode }) {
  const bar = useRef<HTMLDivElement>(null);
  return (
    <div ref={bar}>
      <TopbarCollapseProvider observeRef={bar}>{children}</TopbarCollapseProvider>
    </div>
  );
}

describe("ViewSwitcher", { timeout: INTERACTION_TIMEOUT }, () => {
  it("reports the pressed view and refuses a disabled one", async () => {
    const user = userEvent.setup();
    const onValueChange = vi.fn();
    render(<ViewSwitcher aria-label="View" items={ITEMS} value="table" onValueChange={onValueChange} />);
    expect(screen.getByRole("tab", { name: "Table" })).toHaveAttribute("aria-selected", "true");
    await user.click(screen.getByRole("tab", { name: "Cards" }));
    await user.click(screen.getByRole("tab", { name: "Board" }));
    expect(onValueChange.mock.calls).toEqual([["cards"]]);
    expect(screen.getByRole("tab", { name: "Board" })).toHaveAttribute("aria-disabled", "true");
  });

  it("names its segments by their labels in the compact form", () => {
    render(<ViewSwitcher aria-label="View" compact items={ITEMS} value="cards" onValueChange={() => undefined} />);
    expect(screen.getByRole("tab", { name: "Cards" })).not.toHaveTextContent("Cards");
  });

  it("draws a pill for a known value and none for an unknown one", () => {
    const { container, rerender } = render(<ViewSwitcher items={ITEMS} value="cards" onValueChange={() => undefined} />);
    expect(container.querySelector("[data-view-switcher-pill]")).not.toBeNull();
    rerender(<ViewSwitcher items={ITEMS} value="gallery" onValueChange={() => undefined} />);
    expect(container.querySelector("[data-view-switcher-pill]")).toBeNull();
  });

  it("folds into a menu on a narrow top bar, showing the first view for an unknown value", async () => {
    class StillObserver {
      observe() {}
      disconnect() {}
    }
    vi.stubGlobal("ResizeObserver", StillObserver);
    vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockReturnValue({ width: 800 } as DOMRect);
    const user = userEvent.setup();
    const onValueChange = vi.fn();
    render(
      <NarrowTopbar>
        <ViewSwitcher collapsible items={ITEMS} value="gallery" onValueChange={onValueChange} />
      </NarrowTopbar>,
    );
    expect(screen.queryByRole("tablist")).toBeNull();
    await user.click(screen.getByRole("button", { name: "Table" }));
    await user.click(await screen.findByRole("button", { name: "Cards" }));
    expect(onValueChange).toHaveBeenCalledWith("cards");
    vi.unstubAllGlobals();
  });
});
