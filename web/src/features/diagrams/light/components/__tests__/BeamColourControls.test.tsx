import type { Editor } from "tldraw";
import { fireEvent, render } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import type { LightProps } from "../../model/lightProps";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { createShapeId, EditorContext, useValue } = await import("tldraw");
const { diagramTestEditor } = await import("../../../components/__tests__/diagramTestEditor");
const { BeamColourControls } = await import("../BeamColourControls");
const { cctBeam, hsicBeam } = await import("../../model/beamColour");
const { gelFilteredColour } = await import("../../model/gelFilter");
const { searchGels } = await import("../../model/gelSearch");

type Section = "mode" | "primary" | "extras";

// The page's own store, which filters a light's colour through its gels.
function Controls({ editor, id, sections }: { editor: Editor; id: string; sections: Section[] }) {
  const light = useValue("light", () => editor.getShape(id as never), [editor]) as never;
  return (
    <>
      {sections.map((section) => (
        <BeamColourControls key={section} light={light} section={section} />
      ))}
    </>
  );
}

function controls(props: Partial<LightProps>, sections: Section[] = ["mode", "primary", "extras"]) {
  const editor = diagramTestEditor();
  const id = createShapeId();
  editor.createShape({ id, type: "dg-light", x: 0, y: 0, props } as never);
  const view = render(
    <EditorContext.Provider value={editor}>
      <Controls editor={editor} id={id} sections={sections} />
    </EditorContext.Provider>,
  );
  const light = () => (editor.getShape(id) as unknown as { props: LightProps }).props;
  return { view, light };
}

const fullCtb = searchGels("full ctb")[0]!.id;
const slide = (view: ReturnType<typeof render>, name: string, value: number) =>
  fireEvent.change(view.getByRole("slider", { name }), { target: { value: String(value) } });

describe("BeamColourControls", () => {
  const hsic = { beamMode: "hsic", beamCct: 5600, beamHue: 0, beamSat: 0.5 } as const;
  it.each<{ name: string; start: Partial<LightProps>; slider: string; to: number; expected: Partial<LightProps>; source: string }>([
    {
      name: "temperature in CCT",
      start: {},
      slider: "Colour temperature",
      to: 3200,
      expected: { beamMode: "cct", beamCct: 3200 },
      source: "#FFBE7A",
    },
    {
      name: "temperature in HSIC keeps hue and saturation",
      start: hsic,
      slider: "Colour temperature",
      to: 3200,
      expected: { beamMode: "hsic", beamCct: 3200, beamSat: 0.5 },
      source: hsicBeam({ mode: "hsic", cct: 3200, hue: 0, saturation: 0.5, duv: 0 }).colour,
    },
    {
      name: "hue",
      start: hsic,
      slider: "Hue",
      to: 120,
      expected: { beamHue: 120 },
      source: hsicBeam({ mode: "hsic", cct: 5600, hue: 120, saturation: 0.5, duv: 0 }).colour,
    },
    {
      name: "green magenta",
      start: hsic,
      slider: "Green magenta",
      to: 0.01,
      expected: { beamDuv: 0.01 },
      source: hsicBeam({ mode: "hsic", cct: 5600, hue: 0, saturation: 0.5, duv: 0.01 }).colour,
    },
  ])("moving $name writes the beam fields with the new colour as both source and beam", ({ start, slider, to, expected, source }) => {
    const { view, light } = controls(start);
    slide(view, slider, to);
    expect(light()).toMatchObject({ ...expected, beamSourceHex: source, beamHex: source });
  });

  it("filters the new source colour through the fitted gels into the beam colour", () => {
    const { view, light } = controls({ gels: [fullCtb] });
    slide(view, "Colour temperature", 3200);
    const source = cctBeam({ cct: 3200 }).colour;
    expect(light().beamSourceHex).toBe(source);
    expect(light().beamHex).toBe(gelFilteredColour(source, 3200, [fullCtb]).colour);
    expect(light().beamHex).not.toBe(source);
  });

  it("switches modes: HSIC shows the extra sliders, RGB a swatch, and CCT returns to the stored temperature", () => {
    const { view, light } = controls({
      beamCct: 4300,
      beamSourceHex: cctBeam({ cct: 4300 }).colour,
      beamHex: cctBeam({ cct: 4300 }).colour,
    });
    expect(view.queryByRole("slider", { name: "Hue" })).toBeNull();
    fireEvent.click(view.getByRole("tab", { name: "HSIC" }));
    expect(light()).toMatchObject({ beamMode: "hsic", beamCct: 4300 });
    view.getByRole("slider", { name: "Saturation" });
    slide(view, "Saturation", 0.6);
    fireEvent.click(view.getByRole("tab", { name: "RGB" }));
    const picked = light().beamSourceHex;
    expect(light()).toMatchObject({ beamMode: "rgb", beamHex: picked });
    expect(view.queryByRole("slider", { name: "Colour temperature" })).toBeNull();
    view.getByRole("button", { name: "Pick a colour" });
    fireEvent.click(view.getByRole("tab", { name: "CCT" }));
    const back = cctBeam({ cct: 4300 }).colour;
    expect(light()).toMatchObject({ beamMode: "cct", beamCct: 4300, beamSat: 0, beamSourceHex: back, beamHex: back });
  });
});
