import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { ListRow } from "../ListRow";

afterEach(cleanup);

describe("ListRow", () => {
  it("marks a selected row and titles its text cells", () => {
    render(
      <div role="table">
        <ListRow.Header template="40px 1fr 1fr" railLabel="#" primaryLabel="Name" columns={[{ key: "role", label: "Role" }]} />
        <ListRow template="40px 1fr 1fr" selected primary="Maya Okafor" cells={["Gaffer", ""]} />
      </div>,
    );
    const [header, row] = screen.getAllByRole("row");
    expect(row).toHaveAttribute("data-selected", "true");
    expect(screen.getAllByRole("columnheader").map((cell) => cell.textContent)).toEqual(["#", "Name", "Role"]);
    const cells = screen.getAllByRole("cell");
    expect(cells.map((cell) => cell.getAttribute("title"))).toEqual([null, null, "Gaffer", null]);
    expect(header).toHaveClass("sticky");
  });

  it("resizes a column from its header edge, starting from the stored width", () => {
    vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockReturnValue({ width: 240 } as DOMRect);
    const onColumnWidthChange = vi.fn();
    const { container } = render(
      <ListRow.Header
        template="1fr 1fr"
        columns={[{ key: "role", label: "Role" }]}
        columnWidths={{}}
        onColumnWidthChange={onColumnWidthChange}
      />,
    );
    const handle = container.querySelector("[data-column-resize='role']") as HTMLElement;
    fireEvent.pointerDown(handle, { clientX: 100 });
    fireEvent.pointerMove(document, { clientX: 130, timeStamp: 100 });
    fireEvent.pointerUp(document);
    fireEvent.pointerMove(document, { clientX: 200, timeStamp: 200 });
    // Stored 120 (none given) over rendered 240: the 270 px the pointer asks for is stored as 135.
    expect(onColumnWidthChange.mock.calls).toEqual([["role", 135]]);
    expect(document.body.style.cursor).toBe("");
  });

  it("has no resize handles without stored widths", () => {
    const { container } = render(
      <ListRow.Header template="1fr" columns={[{ key: "role", label: "Role" }]} onColumnWidthChange={() => undefined} />,
    );
    expect(container.querySelector("[data-column-resize]")).toBeNull();
  });

  it("drops the sticky header when asked", () => {
    render(<ListRow.Header template="1fr" columns={[]} sticky={false} />);
    expect(screen.getByRole("row")).not.toHaveClass("sticky");
  });
});
