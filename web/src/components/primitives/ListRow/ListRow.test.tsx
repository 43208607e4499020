import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";

import { ListRow } from "./ListRow";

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

  it("drops the sticky header when asked", () => {
    render(<ListRow.Header template="1fr" columns={[]} sticky={false} />);
    expect(screen.getByRole("row")).not.toHaveClass("sticky");
  });
});
