import { fireEvent, render } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it } from "vitest";

import { GEL_CATALOGUE } from "../../../data/gelCatalogue";
import { searchGels } from "../../model/gelSearch";
import { GelPicker } from "../GelPicker";

function Harness({ start }: { start: string[] }) {
  const [ids, setIds] = useState(start);
  return <GelPicker value={ids} onChange={setIds} />;
}

function picker(start: string[] = []) {
  const view = render(<Harness start={start} />);
  const field = view.getByRole("combobox", { name: "Search gels" }) as HTMLInputElement;
  const stack = () => Array.from(view.container.querySelectorAll("[data-gel-stack-id]"), (row) => row.getAttribute("data-gel-stack-id"));
  const highlighted = () => view.queryByRole("option", { selected: true })?.getAttribute("data-gel-id") ?? null;
  return { view, field, stack, highlighted };
}

const cto = searchGels("cto").map((gel) => gel.id);
const first = GEL_CATALOGUE[0]!.id;
const last = GEL_CATALOGUE.at(-1)!.id;

type Step = { type: string } | { key: string };

describe("GelPicker", () => {
  it.each<{ name: string; steps: Step[]; stack: string[]; open: boolean }>([
    { name: "typing then Enter fits the first match", steps: [{ type: "cto" }, { key: "Enter" }], stack: [cto[0]!], open: false },
    {
      name: "ArrowDown moves on, and typing again starts over at the first match",
      steps: [{ type: "ct" }, { key: "ArrowDown" }, { key: "ArrowDown" }, { type: "cto" }, { key: "Enter" }],
      stack: [cto[0]!],
      open: false,
    },
    {
      name: "ArrowDown twice fits the third match",
      steps: [{ type: "cto" }, { key: "ArrowDown" }, { key: "ArrowDown" }, { key: "Enter" }],
      stack: [cto[2]!],
      open: false,
    },
    {
      name: "ArrowUp from the first match wraps to the last",
      steps: [{ type: "cto" }, { key: "ArrowUp" }, { key: "Enter" }],
      stack: [cto.at(-1)!],
      open: false,
    },
    {
      name: "Escape closes the list and Enter then fits nothing",
      steps: [{ type: "cto" }, { key: "Escape" }, { key: "Enter" }],
      stack: [],
      open: false,
    },
    { name: "a query nothing matches fits nothing", steps: [{ type: "no such gel" }, { key: "Enter" }], stack: [], open: true },
  ])("$name", ({ steps, stack, open }) => {
    const { view, field, stack: fitted } = picker();
    fireEvent.focus(field);
    for (const step of steps) {
      if ("type" in step) fireEvent.change(field, { target: { value: step.type } });
      else fireEvent.keyDown(field, { key: step.key });
    }
    expect(fitted()).toEqual(stack);
    expect(view.queryByRole("listbox", { name: "Gel catalogue" }) !== null).toBe(open);
    if (open && stack.length === 0) view.getByText("No matching gels");
  });

  it("wraps the highlight both ways over the whole catalogue and keeps keys from the canvas", () => {
    const { field, highlighted } = picker();
    let reachedCanvas = false;
    document.addEventListener("keydown", () => (reachedCanvas = true), { once: true });
    fireEvent.focus(field);
    expect(highlighted()).toBe(first);
    fireEvent.keyDown(field, { key: "ArrowUp" });
    expect(highlighted()).toBe(last);
    fireEvent.keyDown(field, { key: "ArrowDown" });
    expect(highlighted()).toBe(first);
    expect(reachedCanvas).toBe(false);
  });

  it("heads each brand and series once, before its first gel", () => {
    const { view, field } = picker();
    fireEvent.focus(field);
    const list = view.getByRole("listbox", { name: "Gel catalogue" });
    const texts = Array.from(list.children, (row) => (row.getAttribute("role") === "option" ? "gel" : row.textContent));
    const brands = [...new Set(GEL_CATALOGUE.map((gel) => gel.brand))];
    const series = [...new Set(GEL_CATALOGUE.map((gel) => `${gel.brand}/${gel.series}`))];
    expect(texts.filter((t) => t !== "gel")).toHaveLength(brands.length + series.length);
    expect(texts.slice(0, 3)).toEqual([GEL_CATALOGUE[0]!.brand, GEL_CATALOGUE[0]!.series, "gel"]);
    expect(texts.filter((t) => t === "gel")).toHaveLength(GEL_CATALOGUE.length);
  });

  it("adds a clicked gel again when it is already fitted, stops at three, and removes one entry of a repeat", () => {
    const { view, field, stack } = picker([cto[0]!, cto[1]!]);
    fireEvent.focus(field);
    fireEvent.change(field, { target: { value: "cto" } });
    fireEvent.click(view.getAllByRole("option")[0]!);
    expect(stack()).toEqual([cto[0], cto[1], cto[0]]);
    expect(field.disabled).toBe(true);
    expect(field.placeholder).toBe("Three gels fitted");
    const gel = GEL_CATALOGUE.find((g) => g.id === cto[0])!;
    fireEvent.click(view.getByRole("button", { name: `Remove gel 3: ${gel.brand} ${gel.number}` }));
    expect(stack()).toEqual([cto[0], cto[1]]);
    expect(field.disabled).toBe(false);
    expect(field.placeholder).toBe("Search gels by name or number");
    view.getByText(`${gel.brand} ${gel.number} ${gel.name}`);
  });
});
