import type { Editor } from "tldraw";
import { describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { createShapeId } = await import("tldraw");
const { diagramTestEditor } = await import("./diagramTestEditor");
const { installDollyUpkeep } = await import("../bindings/dollyUpkeep");
const { insertOpening, placeOpeningOnRun, reconcileOpeningShape } = await import("../bindings/openingOnWall");
const { bindingsFrom } = await import("../shapes/diagramRecords");
const { addTrackDolly, dropCameraOnDolly } = await import("../bindings/dollies");

const shapes = (editor: Editor, type: string) => editor.getCurrentPageShapes().filter((s) => (s.type as string) === type);
const create = (editor: Editor, type: string, fields: Record<string, unknown>) => {
  const id = createShapeId();
  editor.createShape({ id, type, ...fields } as never);
  return id;
};

describe("dolly upkeep", () => {
  it("puts a loose track dolly on the nearest track, facing along it, and removes it with the last track", () => {
    const editor = diagramTestEditor();
    installDollyUpkeep(editor);
    const track = create(editor, "dg-track", { x: 0, y: 0, props: { lengthCm: 400 } });
    const dolly = create(editor, "dg-dolly", { x: 150, y: 60, props: { kind: "track" } });
    const placed = editor.getShape(dolly)!;
    expect([Math.round(placed.x), Math.round(placed.y), Math.round((placed.rotation * 180) / Math.PI) % 180]).toEqual([150, 0, 90]);
    expect(bindingsFrom(editor, dolly, "dg-dolly-on-track")).toHaveLength(1);
    editor.deleteShape(track);
    expect(shapes(editor, "dg-dolly")).toHaveLength(0);
  });
});

describe("dollies and cameras", () => {
  it("adds a track dolly at the middle of the section's first straight, facing along it", () => {
    const editor = diagramTestEditor();
    const track = create(editor, "dg-track", { x: 0, y: 0, props: { lengthCm: 400 } });
    addTrackDolly(editor, track);
    const [dolly] = shapes(editor, "dg-dolly");
    expect([Math.round(dolly!.x), Math.round(dolly!.y), Math.round((dolly!.rotation * 180) / Math.PI)]).toEqual([200, 0, 90]);
    expect(bindingsFrom(editor, dolly!.id, "dg-dolly-on-track").map((b) => b.props)).toEqual([
      { piece: "straight", t: 0.5, reverse: false },
    ]);
    expect(editor.getSelectedShapeIds()).toEqual([dolly!.id]);
  });

  // A Chapman dolly's camera point lies at (1.416, -89.66); a cinema camera's anchor 25.819 cm behind its origin.
  it.each([
    [40, true],
    [60, false],
  ])("a camera dropped with its anchor %s cm from a free dolly's camera point mounts: %s", (offset, mounts) => {
    const editor = diagramTestEditor();
    const dolly = create(editor, "dg-dolly", { x: 0, y: 0, props: { kind: "chapman" } });
    const camera = create(editor, "dg-camera", { x: 1.416 + offset, y: -89.66 - 25.819 });
    dropCameraOnDolly(editor, camera);
    expect(bindingsFrom(editor, camera, "dg-camera-on-dolly").map((b) => b.toId)).toEqual(mounts ? [dolly] : []);
    const placed = editor.getShape(camera)!;
    expect(Math.round(placed.x * 1000) / 1000).toBe(mounts ? 1.416 : 1.416 + offset);
  });
});

describe("openings on walls", () => {
  // Two walls meeting at a right angle at (400, 0).
  function corner() {
    const editor = diagramTestEditor();
    const first = create(editor, "dg-wall", { x: 0, y: 0, props: { lengthCm: 400, thicknessCm: 20 } });
    const second = create(editor, "dg-wall", { x: 400, y: 0, rotation: Math.PI / 2, props: { lengthCm: 400, thicknessCm: 20 } });
    insertOpening(editor, first, false);
    insertOpening(editor, second, false);
    const [a, b] = shapes(editor, "dg-window").map((s) => s.id);
    return { editor, first, second, a: a!, b: b! };
  }

  it("merges a window slid up to the corner with the one starting there", () => {
    const { editor, first, second, a, b } = corner();
    placeOpeningOnRun(editor, b, 400, 100);
    placeOpeningOnRun(editor, a, 280, 120);
    reconcileOpeningShape(editor, a, "bindings");
    const windows = shapes(editor, "dg-window");
    expect(windows.map((w) => w.id)).toEqual([a]);
    const bindings = bindingsFrom(editor, a, "dg-window-on-wall").map((x) => [x.toId, Math.round(x.props.startCm)]);
    expect(bindings.sort()).toEqual(
      [
        [first, 280],
        [second, 0],
      ].sort(),
    );
    expect((windows[0]!.props as { piecesCm: number[] }).piecesCm.map(Math.round)).toEqual([120, 100]);
  });

  it("deletes a wall's windows with it, and undo brings both back", () => {
    const { editor, first } = corner();
    editor.markHistoryStoppingPoint("delete wall");
    editor.deleteShape(first);
    expect(shapes(editor, "dg-window")).toHaveLength(1);
    editor.undo();
    expect(shapes(editor, "dg-window")).toHaveLength(2);
  });
});
