import { describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads, and light
// tags wait for their font; the test's document has neither.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
  const doc = document as { fonts?: unknown };
  doc.fonts ??= { load: () => Promise.resolve([]) };
});

const { createShapeId } = await import("tldraw");
const { diagramTestEditor } = await import("../../../components/__tests__/diagramTestEditor");
const { insertOpening } = await import("../../../components/bindings/openingOnWall");
const { previewBeams } = await import("../previewBeams");

// A plan with a 400 cm wall along y = -200 and an LED 200 cm below it, shining up at it.
function plan() {
  const editor = diagramTestEditor();
  const wall = createShapeId();
  const light = createShapeId();
  editor.createShapes([
    { id: wall, type: "dg-wall", x: -200, y: -200, props: { lengthCm: 400, thicknessCm: 20 } },
    { id: light, type: "dg-light", x: 0, y: 0, props: { throwCm: 600 } },
  ] as never);
  return { editor, wall, light };
}

describe("previewBeams", () => {
  it("keeps the beams while only other shapes change, and rebuilds them when a wall moves", () => {
    const { editor, wall } = plan();
    const first = previewBeams(editor);
    expect(first).toHaveLength(1);
    editor.createShape({ id: createShapeId(), type: "dg-label", x: 500, y: 500 } as never);
    expect(previewBeams(editor)).toBe(first);
    editor.updateShape({ id: wall, type: "dg-wall", y: -300 } as never);
    const moved = previewBeams(editor);
    expect(moved).not.toBe(first);
    expect(Math.max(...moved[0]!.bands.flatMap((b) => b.points).map((p) => -p.y))).toBeGreaterThan(290);
  });

  it("reads a window in a wall as glass the light passes dimmed", () => {
    const { editor, wall } = plan();
    expect(previewBeams(editor)[0]!.bands.map((b) => b.panes)).toEqual([0]);
    insertOpening(editor, wall, false);
    expect(new Set(previewBeams(editor)[0]!.bands.map((b) => b.panes))).toEqual(new Set([0, 1]));
  });

  it("marks a light standing in a wall as blocked", () => {
    const { editor, light } = plan();
    expect(previewBeams(editor)[0]!.placementBlocked).toBe(false);
    editor.updateShape({ id: light, type: "dg-light", y: -200 } as never);
    expect(previewBeams(editor)[0]!.placementBlocked).toBe(true);
  });

  it("gives cameras their beams after the lights'", () => {
    const { editor } = plan();
    editor.createShape({ id: createShapeId(), type: "dg-camera", x: 0, y: 300 } as never);
    expect(previewBeams(editor).map((b) => b.colour === null)).toEqual([false, true]);
  });
});
