import { act, fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { ColumnHeaderCell } from "../ColumnHeaderCell";
import { UnifiedTable, UnifiedTableHeader } from "../UnifiedTable";

function header(colKey: string, handlers: Partial<Parameters<typeof ColumnHeaderCell>[0]>) {
  render(
    <UnifiedTable columns={[{ key: colKey, width: 120 }]}>
      <UnifiedTableHeader>
        <ColumnHeaderCell colKey={colKey} {...handlers}>
          Heading
        </ColumnHeaderCell>
      </UnifiedTableHeader>
    </UnifiedTable>,
  );
  fireEvent.contextMenu(screen.getByRole("columnheader"));
}

describe("ColumnHeaderCell menu", () => {
  it("offers add, hide and reset for a built-in column and calls each with its key", () => {
    const onHideColumn = vi.fn();
    const onAddColumn = vi.fn();
    header("status", { onAddColumn, onHideColumn, onResetColumnWidth: vi.fn(), onDeleteColumn: vi.fn() });
    expect(screen.getAllByRole("menuitem").map((item) => item.textContent)).toEqual(["Add column", "Hide column", "Reset width"]);
    fireEvent.click(screen.getByRole("menuitem", { name: "Hide column" }));
    expect(onHideColumn).toHaveBeenCalledWith("status");
    expect(onAddColumn).not.toHaveBeenCalled();
  });

  it("adds a separator and delete for a custom field", () => {
    const onDeleteColumn = vi.fn();
    header("cf_mood", { onHideColumn: vi.fn(), onDeleteColumn });
    expect(screen.getAllByRole("menuitem").map((item) => item.textContent)).toEqual(["Hide column", "Delete column"]);
    expect(screen.getByRole("separator")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("menuitem", { name: "Delete column" }));
    expect(onDeleteColumn).toHaveBeenCalledWith("cf_mood");
  });

  it("opens no menu without handlers or extras", () => {
    header("status", {});
    expect(screen.queryByRole("menu")).toBeNull();
  });
});

describe("ColumnHeaderCell width", () => {
  it("widens its column to the label's width as the browser's own layout reports it, reading no layout itself", () => {
    const observers: { callback: ResizeObserverCallback; target?: Element }[] = [];
    vi.stubGlobal(
      "ResizeObserver",
      class {
        private readonly entry: { callback: ResizeObserverCallback; target?: Element };
        constructor(callback: ResizeObserverCallback) {
          this.entry = { callback };
          observers.push(this.entry);
        }
        observe(target: Element) {
          this.entry.target = target;
        }
        disconnect() {}
      },
    );
    const reads = vi.spyOn(HTMLElement.prototype, "getBoundingClientRect");
    try {
      render(
        <UnifiedTable columns={[{ key: "status", width: 40 }]}>
          <UnifiedTableHeader>
            <ColumnHeaderCell colKey="status" style={{ paddingLeft: "12px", paddingRight: "12px" }}>
              Heading
            </ColumnHeaderCell>
          </UnifiedTableHeader>
        </UnifiedTable>,
      );
      expect(reads).not.toHaveBeenCalled();
      const row = screen.getByRole("row");
      expect(row.style.gridTemplateColumns).not.toContain("106px");
      const [observer] = observers;
      act(() =>
        observer?.callback(
          [{ target: observer.target, contentRect: { width: 80 } } as unknown as ResizeObserverEntry],
          {} as ResizeObserver,
        ),
      );
      // The label's 80 px, its padding and the slack of 2 px.
      expect(row.style.gridTemplateColumns).toContain("106px");
    } finally {
      reads.mockRestore();
      vi.unstubAllGlobals();
    }
  });
});
