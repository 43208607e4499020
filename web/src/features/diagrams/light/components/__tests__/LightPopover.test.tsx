import type { Editor } from "tldraw";
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, fireEvent, render, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { LightProps } from "../../model/lightProps";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

// Nobody is signed in: the preset field lists no presets and asks the backend nothing.
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: null }) }));

const { createShapeId, EditorContext } = await import("tldraw");
const { diagramTestEditor } = await import("../../../components/__tests__/diagramTestEditor");
const { LightPopover } = await import("../LightPopover");
const { popoverExpandedAtom, resetPopoverState } = await import("../popoverState");

function popoverFor(props: Partial<LightProps>) {
  const editor: Editor = diagramTestEditor();
  const id = createShapeId();
  editor.createShape({ id, type: "dg-light", x: 0, y: 0, props } as never);
  editor.select(id);
  popoverExpandedAtom.set(true);
  const view = render(
    <QueryClientProvider client={new QueryClient()}>
      <EditorContext.Provider value={editor}>
        <LightPopover />
      </EditorContext.Provider>
    </QueryClientProvider>,
  );
  const light = () => (editor.getShape(id) as unknown as { props: LightProps }).props;
  const rows = () =>
    Array.from(view.container.querySelectorAll("[data-testid^='dg-light-popover-'], [data-testid='dg-gel-picker']"), (row) =>
      row.getAttribute("data-testid"),
    ).filter((testId) => testId !== "dg-light-popover-standing" && testId !== "dg-light-popover-expanded");
  return { editor, view, light, rows };
}

describe("LightPopover", () => {
  // Rows open and shut at once, so the test never waits on an animation.
  beforeEach(() => document.documentElement.setAttribute("data-reduced-motion", "true"));
  afterEach(() => {
    document.documentElement.removeAttribute("data-reduced-motion");
    resetPopoverState();
  });

  it.each<{ name: string; props: Partial<LightProps>; rows: string[]; sliders: string[] }>([
    { name: "a bare LED", props: {}, rows: ["dg-gel-picker"], sliders: ["Colour temperature", "Intensity"] },
    {
      name: "an LED with a spotlight, in HSIC",
      props: { attachment: "spotlight", beamAngleDeg: 36, beamMode: "hsic" },
      rows: ["dg-light-popover-extras", "dg-light-popover-lens", "dg-light-popover-gobo", "dg-gel-picker"],
      sliders: ["Colour temperature", "Intensity", "Hue", "Saturation", "Green magenta"],
    },
    {
      name: "an LED with a dome",
      props: { attachment: "dome" },
      rows: ["dg-light-popover-diffuser", "dg-gel-picker"],
      sliders: ["Colour temperature", "Intensity"],
    },
    {
      name: "an LED with barndoors",
      props: { attachment: "barndoors", beamAngleDeg: 30 },
      rows: ["dg-light-popover-focus", "dg-gel-picker"],
      sliders: ["Colour temperature", "Intensity", "Fresnel focus"],
    },
    {
      name: "a tungsten",
      props: { fixture: "tungsten" },
      rows: ["dg-light-popover-focus", "dg-gel-picker"],
      sliders: ["Intensity", "Tungsten focus"],
    },
    { name: "a bare bulb", props: { fixture: "practical" }, rows: [], sliders: ["Intensity"] },
  ])("shows the rows of $name", ({ props, rows, sliders }) => {
    const popover = popoverFor(props);
    expect(popover.rows()).toEqual(rows);
    expect(popover.view.getAllByRole("slider").map((s) => s.getAttribute("aria-label"))).toEqual(sliders);
    expect(popover.view.queryByRole("switch", { name: "Light power" }) !== null).toBe(props.fixture === "practical");
    expect(popover.view.queryByRole("tablist", { name: "Beam colour" }) !== null).toBe(
      props.fixture !== "tungsten" && props.fixture !== "practical",
    );
  });

  it("writes the lens, the diffuser size, the gobo and the power, each as its own history step", () => {
    const spot = popoverFor({ attachment: "spotlight", beamAngleDeg: 36 });
    fireEvent.click(spot.view.getByRole("radio", { name: "19 degree lens" }));
    fireEvent.click(spot.view.getByRole("radio", { name: "Venetian blinds" }));
    expect([spot.light().beamAngleDeg, spot.light().gobo]).toEqual([19, "blinds"]);
    act(() => spot.editor.undo());
    expect([spot.light().beamAngleDeg, spot.light().gobo]).toEqual([19, "none"]);

    const dome = popoverFor({ attachment: "dome" });
    fireEvent.click(dome.view.getByRole("radio", { name: "65 centimetre diffuser" }));
    expect(dome.light().diffuserSize).toBe("medium");

    const bulb = popoverFor({ fixture: "practical" });
    fireEvent.click(bulb.view.getByRole("switch", { name: "Light power" }));
    expect(bulb.light().beamOn).toBe(false);
  });

  it("fits a gel from the picker and folds the lens and gobo rows away when the attachment changes", async () => {
    const spot = popoverFor({ attachment: "spotlight", beamAngleDeg: 36 });
    const field = spot.view.getByRole("combobox", { name: "Search gels" });
    fireEvent.focus(field);
    fireEvent.change(field, { target: { value: "full ctb" } });
    fireEvent.keyDown(field, { key: "Enter" });
    expect(spot.light().gels).toHaveLength(1);
    fireEvent.click(spot.view.getByRole("radio", { name: "Reflector" }));
    expect([spot.light().attachment, spot.light().beamAngleDeg]).toEqual(["reflector", 55]);
    await waitFor(() => expect(spot.rows()).toEqual(["dg-gel-picker"]));
  });
});
