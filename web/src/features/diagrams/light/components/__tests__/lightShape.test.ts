import type { Editor } from "tldraw";
import { describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { createShapeId } = await import("tldraw");
const { diagramTestEditor } = await import("../../../components/__tests__/diagramTestEditor");
const { addShapeAtViewportCentre } = await import("../../../components/addShape");
const { createDefaultScene } = await import("../../../components/defaultScene");
const { rotateAbout } = await import("../../../model/spriteBounds");
const { cstandLayout } = await import("../../model/lightParts");
const { LIGHT_DEFAULTS } = await import("../../model/lightProps");

type Light = { id: string; x: number; y: number; rotation: number; props: typeof LIGHT_DEFAULTS };

const lights = (editor: Editor) => editor.getCurrentPageShapes().filter((s) => (s.type as string) === "dg-light") as unknown as Light[];
const light = (editor: Editor, id: string) => editor.getShape(id as never) as unknown as Light;

function addLight(editor: Editor, fields: Record<string, unknown> = {}) {
  const id = createShapeId();
  editor.createShape({ id, type: "dg-light", x: 0, y: 0, ...fields } as never);
  return id;
}

// Drags a handle through the shape's util as the kit's handle-dragging state does.
function dragHandle(editor: Editor, id: string, handleId: string, to: { x: number; y: number }) {
  const shape = editor.getShape(id as never)!;
  const util = editor.getShapeUtil(shape);
  const handle = util.getHandles!(shape)!.find((h) => h.id === handleId)!;
  const change = util.onHandleDrag!(shape, { handle: { ...handle, ...to }, isPrecise: false, initial: shape } as never);
  if (change) editor.updateShape(change as never);
}

describe("the light record", () => {
  it.each([
    [{ beamHex: "red" }, "expected #RRGGBB, got red"],
    [{ beamSourceHex: "#12345" }, "expected source #RRGGBB"],
    [{ gels: ["CC:103", "CC:103", "CC:113", "CC:104"] }, "expected up to three catalogue gels"],
    [{ gels: ["not a gel"] }, "expected up to three catalogue gels"],
    [{ beamCct: 500 }, "expected beam cct between 1000 and 12000, got 500"],
    [{ beamSat: 2 }, "expected beam saturation between 0 and 1, got 2"],
    [{ support: { kind: "lightstand", turnDeg: 400 } }, "expected support turn between 0 and 360, got 400"],
    [
      { support: { kind: "cstand", turnDeg: 0, cstand: { armDeg: 0, extensionCm: -200 } } },
      "expected arm extension between -135.48 and 39.04, got -200",
    ],
    [{ throwCm: Number.POSITIVE_INFINITY }, "finite number, got Infinity"],
  ])("refuses %j with its message and keeps nothing", (props, message) => {
    const editor = diagramTestEditor();
    expect(() => addLight(editor, { props })).toThrow(message);
    expect(lights(editor)).toHaveLength(0);
  });

  it("is stored repaired on creation and on every update", () => {
    const editor = diagramTestEditor();
    const id = addLight(editor, { props: { fixture: "tungsten", attachment: "spotlight", beamAngleDeg: 80 } });
    expect(light(editor, id).props).toMatchObject({ attachment: "none", beamAngleDeg: 53, beamHex: "#FFBE7A" });
    editor.updateShape({ id, type: "dg-light", props: { fixture: "panel", support: { kind: "tripod", turnDeg: 30 } } } as never);
    expect(light(editor, id).props.support).toEqual({ kind: "none", turnDeg: 0 });
  });

  it("takes an ungelled light's new colour as its source colour", () => {
    const editor = diagramTestEditor();
    const id = addLight(editor);
    editor.updateShape({ id, type: "dg-light", props: { beamMode: "rgb", beamHex: "#336699" } } as never);
    expect(light(editor, id).props).toMatchObject({ beamSourceHex: "#336699", beamHex: "#336699" });
  });
});

describe("adding lights", () => {
  it("adds a default light at the viewport's centre, selected, under its history name", () => {
    const editor = diagramTestEditor();
    const centre = editor.getViewportPageBounds().center;
    addShapeAtViewportCentre(editor, "dg-light", "add light");
    const [added] = lights(editor);
    expect(added).toMatchObject({ x: centre.x, y: centre.y, props: LIGHT_DEFAULTS });
    expect(editor.getSelectedShapeIds()).toEqual([added!.id]);
    editor.undo();
    expect(lights(editor)).toHaveLength(0);
  });

  it("starts the page with a warm and a daylight narrow light", () => {
    const editor = diagramTestEditor();
    createDefaultScene(editor);
    const scene = lights(editor).map((l) => [
      l.x,
      l.y,
      Math.round((l.rotation * 180) / Math.PI),
      l.props.beamHex,
      l.props.attachment,
      l.props.beamAngleDeg,
    ]);
    expect(scene).toEqual([
      [-150, 120, 55, "#FFBE7A", "none", 115],
      [150, 120, -55, "#FFEFE4", "narrow", 30],
    ]);
  });
});

describe("light handles", () => {
  it.each([
    [{ x: 0, y: 200 }, 50],
    [{ x: 0, y: -4000 }, 3000],
    [{ x: 90, y: -250 }, 250],
  ])("dragging the cone handle to %j throws %s cm", (to, throwCm) => {
    const editor = diagramTestEditor();
    const id = addLight(editor);
    dragHandle(editor, id, "cone", to);
    expect(light(editor, id).props.throwCm).toBe(throwCm);
  });

  it("gives a radial fixture no handles and a C stand all five", () => {
    const editor = diagramTestEditor();
    const bulb = addLight(editor, { props: { fixture: "practical" } });
    const stand = addLight(editor, { props: { support: { kind: "cstand", turnDeg: 0 } } });
    const handles = (id: string) =>
      editor.getShapeUtil(editor.getShape(id as never)!).getHandles!(editor.getShape(id as never)!)!.map((h) => [h.id, h.label]);
    expect(handles(bulb)).toEqual([]);
    expect(handles(stand)).toEqual([
      ["cone", "Beam throw"],
      ["support", "Leg pivot"],
      ["pan", "Light pan"],
      ["arm-swing", "Arm swing"],
      ["arm-extension", "Arm extension"],
    ]);
  });

  const pageOf = (l: Light, p: { x: number; y: number }) => {
    const r = rotateAbout(p, { deg: (l.rotation * 180) / Math.PI, about: { x: 0, y: 0 } });
    return { x: l.x + r.x, y: l.y + r.y };
  };

  it("pans a light on a swung C stand about the column tip, leaving base and arm where they were", () => {
    const editor = diagramTestEditor();
    const id = addLight(editor, {
      x: 100,
      y: 100,
      props: { support: { kind: "cstand", turnDeg: 20, cstand: { armDeg: 60, extensionCm: 0 } } },
    });
    const before = light(editor, id);
    const tip = cstandLayout(before.props.support).tip;
    const knuckle = pageOf(before, cstandLayout(before.props.support).knuckle);
    // A quarter turn clockwise about the tip.
    const start = { x: 0, y: -1000 };
    dragHandle(editor, id, "pan", { x: tip.x + (tip.y - start.y), y: tip.y });
    const after = light(editor, id);
    expect((after.rotation * 180) / Math.PI).toBeCloseTo(90, 0);
    expect(after.props.support).toMatchObject({ turnDeg: expect.closeTo(290, 0), cstand: { armDeg: expect.closeTo(330, 0) } });
    const moved = pageOf(after, cstandLayout(after.props.support).knuckle);
    expect(moved.x).toBeCloseTo(knuckle.x, 0);
    expect(moved.y).toBeCloseTo(knuckle.y, 0);
  });

  it("keeps the C stand's base in place while the arm slides", () => {
    const editor = diagramTestEditor();
    const id = addLight(editor, {
      x: 50,
      y: 50,
      props: { support: { kind: "cstand", turnDeg: 0, cstand: { armDeg: 0, extensionCm: 0 } } },
    });
    const before = light(editor, id);
    const knuckle = pageOf(before, cstandLayout(before.props.support).knuckle);
    const shape = editor.getShape(id as never)!;
    const handle = editor.getShapeUtil(shape).getHandles!(shape)!.find((h) => h.id === "arm-extension")!;
    dragHandle(editor, id, "arm-extension", { x: handle.x - 30, y: handle.y });
    const after = light(editor, id);
    expect(after.props.support.cstand!.extensionCm).toBeCloseTo(30, 6);
    const moved = pageOf(after, cstandLayout(after.props.support).knuckle);
    expect([moved.x, moved.y].map((v) => Math.round(v * 1000) / 1000)).toEqual(
      [knuckle.x, knuckle.y].map((v) => Math.round(v * 1000) / 1000),
    );
  });
});
