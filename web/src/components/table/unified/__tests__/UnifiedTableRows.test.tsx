import { DndContext, KeyboardSensor, useSensor, useSensors } from "@dnd-kit/core";
import { SortableContext } from "@dnd-kit/sortable";
import { fireEvent, render, screen } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it } from "vitest";

import { UnifiedTable } from "../UnifiedTable";
import { UnifiedTableCell } from "../UnifiedTableCell";
import { UnifiedTableDragHandle, UnifiedTableRow } from "../UnifiedTableRow";

const COLUMNS = [
  { key: "check", width: 44, minWidth: 44, fixed: true, frozen: "left" as const },
  { key: "name", width: 200, frozen: "left" as const },
  { key: "notes" },
  { key: "menu", width: 80, frozen: "right" as const },
];

function Sortable({ children }: { children: ReactNode }) {
  const sensors = useSensors(useSensor(KeyboardSensor));
  return (
    <DndContext sensors={sensors}>
      <SortableContext items={["a", "b"]}>{children}</SortableContext>
    </DndContext>
  );
}

describe("unified table rows", () => {
  it("keeps frozen cells at their edge and passes the grid template to every row", () => {
    render(
      <UnifiedTable columns={COLUMNS}>
        <UnifiedTableRow>
          {COLUMNS.map((column) => (
            <UnifiedTableCell key={column.key} colKey={column.key}>
              {column.key}
            </UnifiedTableCell>
          ))}
        </UnifiedTableRow>
      </UnifiedTable>,
    );
    expect(screen.getByRole("row").style.gridTemplateColumns).toBe("44px minmax(200px, 200fr) minmax(80px, 120fr) minmax(80px, 80fr)");
    expect(screen.getByText("name")).toHaveStyle({ position: "sticky", left: "44px", zIndex: "11" });
    expect(screen.getByText("menu")).toHaveStyle({ position: "sticky", right: "0px" });
    expect(screen.getByText("notes").style.position).toBe("");
  });

  it("lifts a sortable row while it is dragged from its handle", () => {
    render(
      <Sortable>
        <UnifiedTable columns={[{ key: "grip", width: 32 }]}>
          {["a", "b"].map((id) => (
            <UnifiedTableRow key={id} sortableId={id} data-testid={`row-${id}`}>
              <UnifiedTableCell colKey="grip">
                <UnifiedTableDragHandle>⋮</UnifiedTableDragHandle>
              </UnifiedTableCell>
            </UnifiedTableRow>
          ))}
        </UnifiedTable>
      </Sortable>,
    );
    const [handle] = screen.getAllByRole("button", { name: "Drag to reorder" });
    handle!.focus();
    fireEvent.keyDown(handle!, { code: "Space" });
    expect(screen.getByTestId("row-a")).toHaveStyle({ opacity: "0.4", zIndex: "50", position: "relative" });
    expect(screen.getByTestId("row-b").style.opacity).toBe("");
  });
});
