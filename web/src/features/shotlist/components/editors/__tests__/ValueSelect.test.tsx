import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import * as options from "../../../model/valueOptions";
import { ValueSelect } from "../ValueSelect";

vi.mock("../../../model/valueOptions", async (original) => {
  const actual = await original<typeof options>();
  return { ...actual, valueOptions: vi.fn(actual.valueOptions) };
});

function select(onSelect = vi.fn(), onAddSaved = vi.fn()) {
  render(
    <ValueSelect
      value="50mm"
      options={["24mm", "50mm"]}
      projectValues={["85mm"]}
      savedValues={[]}
      onSelect={onSelect}
      onAddSaved={onAddSaved}
      label="Lens"
    />,
  );
  return { onSelect, onAddSaved };
}

describe("the option select of a cell", () => {
  it("builds its lists only once it is opened, then picks an offered value", () => {
    vi.mocked(options.valueOptions).mockClear();
    const { onSelect } = select();
    expect(options.valueOptions).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("button", { name: "Lens: 50mm" }));
    expect(screen.getByRole("listbox", { name: "Lens" }).textContent).toContain("85mm");
    fireEvent.click(screen.getByText("24mm"));
    expect(onSelect).toHaveBeenCalledWith("24mm");
  });

  it("adds a typed value that is not offered yet and picks it", () => {
    const { onSelect, onAddSaved } = select();
    fireEvent.click(screen.getByRole("button", { name: "Lens: 50mm" }));
    const search = screen.getByRole("textbox", { name: "Search or add lens" });
    fireEvent.change(search, { target: { value: " 135mm " } });
    fireEvent.keyDown(search, { key: "Enter" });
    expect(onAddSaved).toHaveBeenCalledWith("135mm");
    expect(onSelect).toHaveBeenCalledWith("135mm");
  });
});
