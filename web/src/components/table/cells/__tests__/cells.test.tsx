import { fireEvent, render, screen, within } from "@testing-library/react";
import type { ReactElement } from "react";
import { describe, expect, it, vi } from "vitest";

import { TableDensityProvider } from "../../unified/tableDensity";
import {
  ActionCell,
  BadgeCell,
  ChipCell,
  DateCell,
  EMPTY_CELL_TEXT,
  ImageCell,
  MultiChipCell,
  NumberCell,
  StatusCell,
  TextCell,
  ToggleCell,
  UserCell,
} from "..";

describe("missing values", () => {
  it.each<[string, ReactElement, string]>([
    ["a number of 0", <NumberCell value={0} />, "0"],
    ["a missing number", <NumberCell value={null} />, EMPTY_CELL_TEXT],
    ["an empty text", <TextCell value="" />, ""],
    ["a missing text", <TextCell value={undefined} />, EMPTY_CELL_TEXT],
    ["a missing date", <DateCell value={null} />, EMPTY_CELL_TEXT],
    ["an empty chip list", <MultiChipCell value={[]} />, EMPTY_CELL_TEXT],
    ["an image without source", <ImageCell src="" />, EMPTY_CELL_TEXT],
    ["no user", <UserCell value={null} />, EMPTY_CELL_TEXT],
    ["no status", <StatusCell value={undefined} />, EMPTY_CELL_TEXT],
    ["no badge", <BadgeCell value={null} />, EMPTY_CELL_TEXT],
    ["no chip", <ChipCell value={null} />, EMPTY_CELL_TEXT],
  ])("%s", (_name, cell, text) => {
    const { container } = render(cell);
    expect(container.textContent).toBe(text);
  });

  it("shows false as an off dot, not the dash", () => {
    render(<ToggleCell value={false} />);
    expect(screen.getByRole("img", { name: "Off" })).toBeInTheDocument();
  });
});

describe("cells", () => {
  it("draws its box at the row height of the density in scope", () => {
    const { container } = render(
      <TableDensityProvider value="spacious">
        <TextCell value="Wide shot" />
      </TableDensityProvider>,
    );
    expect(container.firstElementChild).toHaveStyle({ height: "48px", paddingInline: "16px" });
  });

  it("shows two chips and a count of the other three", () => {
    render(<MultiChipCell value={["Ana", "Ben", "Cy", "Dee", "Eli"]} />);
    expect(screen.getByText("Ana")).toBeInTheDocument();
    expect(screen.getByText("Ben")).toBeInTheDocument();
    expect(screen.queryByText("Cy")).toBeNull();
    expect(screen.getByText("+3")).toBeInTheDocument();
  });

  it("gives a value missing from the palette map the neutral palette", () => {
    render(
      <>
        <BadgeCell value="Unknown" paletteByValue={{ Done: "success" }} />
        <BadgeCell value="constructor" paletteByValue={{ Done: "success" }} />
        <BadgeCell value="neutral-ref" paletteByValue={{}} />
      </>,
    );
    const neutral = screen.getByText("neutral-ref").style.background;
    expect(screen.getByText("Unknown").style.background).toBe(neutral);
    expect(screen.getByText("constructor").style.background).toBe(neutral);
  });

  it("reports a click on a status ring to the page", () => {
    const onCycle = vi.fn();
    render(<StatusCell value="in-progress" onCycle={onCycle} />);
    fireEvent.click(screen.getByRole("button", { name: "In progress" }));
    expect(onCycle).toHaveBeenCalledOnce();
  });

  it("opens the image whole and closes it on Escape", async () => {
    render(<ImageCell src="/frame.png" alt="Frame 12" />);
    fireEvent.click(screen.getByRole("button", { name: "Open image: Frame 12" }));
    const dialog = await screen.findByRole("dialog", { name: "Frame 12" });
    fireEvent.keyDown(dialog, { key: "Escape" });
    await vi.waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
  });
});

describe("ActionCell", () => {
  const open = () => {
    const trigger = screen.getByRole("button", { name: "Row actions" });
    fireEvent.pointerDown(trigger, { button: 0, pointerType: "mouse" });
    return screen.getByRole("menu");
  };

  it("lists ordinary actions, a separator, then destructive ones, and runs the chosen one", () => {
    const remove = vi.fn();
    render(
      <ActionCell
        actions={[
          { label: "Delete", destructive: true, onSelect: remove },
          { label: "Duplicate", onSelect: vi.fn() },
        ]}
      />,
    );
    const menu = open();
    expect(
      within(menu)
        .getAllByRole("menuitem")
        .map((item) => item.textContent),
    ).toEqual(["Duplicate", "Delete"]);
    expect(within(menu).getByRole("separator")).toBeInTheDocument();
    fireEvent.click(within(menu).getByRole("menuitem", { name: "Delete" }));
    expect(remove).toHaveBeenCalledOnce();
  });

  it("shows no separator with only destructive actions", () => {
    render(<ActionCell actions={[{ label: "Delete", destructive: true, onSelect: vi.fn() }]} />);
    expect(within(open()).queryByRole("separator")).toBeNull();
  });
});
