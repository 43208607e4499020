import type { Editor } from "tldraw";
import { describe, expect, it, vi } from "vitest";

import type { BoomProps } from "../../model/boomRig";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { createShapeId } = await import("tldraw");
const { diagramTestEditor } = await import("../../../components/__tests__/diagramTestEditor");
const { addShapeAtViewportCentre } = await import("../../../components/addShape");
const { BOOM_STOPS, rigOf } = await import("../../model/boomParts");

interface Boom {
  id: string;
  x: number;
  y: number;
  rotation: number;
  props: BoomProps;
}

function newBoom(editor: Editor, props: Partial<Boom["props"]> = {}, rotation = 0) {
  const id = createShapeId();
  editor.createShape({ id, type: "dg-boom", x: 0, y: 0, rotation, props } as never);
  return id;
}

const boomOf = (editor: Editor, id: string) => editor.getShape(id as never) as unknown as Boom;

// Drags one handle of the boom to a point in its frame, as the kit's handle tool does.
function dragHandle(editor: Editor, id: string, handleId: string, to: { x: number; y: number }) {
  const shape = editor.getShape(id as never)!;
  const util = editor.getShapeUtil(shape);
  const handle = util.getHandles!(shape).find((h) => h.id === handleId)!;
  const change = util.onHandleDrag!(shape, {
    handle: { ...handle, ...to },
    isPrecise: false,
    initial: shape,
    isCreatingShape: false,
  } as never);
  if (change) editor.updateShape(change as never);
  return boomOf(editor, id);
}

const handleAt = (editor: Editor, id: string, handleId: string) => {
  const shape = editor.getShape(id as never)!;
  return editor.getShapeUtil(shape).getHandles!(shape).find((h) => h.id === handleId)!;
};

describe("boom mics", () => {
  it("are added handheld, with a blimp, at the longest stop, with no base handle", () => {
    const editor = diagramTestEditor();
    addShapeAtViewportCentre(editor, "dg-boom", "add boom mic");
    const [boom] = editor.getCurrentPageShapes().filter((s) => (s.type as string) === "dg-boom") as unknown as Boom[];
    expect(boom!.props).toEqual({ head: "mic-blimp", support: "none", lengthCm: BOOM_STOPS.longestCm, armDeg: 0, headDeg: 0, baseDeg: 0 });
    expect(BOOM_STOPS.longestCm).toBeCloseTo(195.79, 2);
    expect(editor.getShapeHandles(boom!.id as never)?.map((h) => h.id)).toEqual(["boom-length", "boom-arm", "boom-head"]);
  });

  it("refuses a stored length outside the telescope stops", () => {
    const editor = diagramTestEditor();
    expect(() => newBoom(editor, { lengthCm: 60 })).toThrow("boom length is outside its telescope stops");
  });

  it("stops the length handle at the shortest stop when dragged inwards past it", () => {
    const editor = diagramTestEditor();
    const id = newBoom(editor);
    const handle = handleAt(editor, id, "boom-length");
    // The tip lies along −x, so inwards is towards +x.
    const boom = dragHandle(editor, id, "boom-length", { x: handle.x + 500, y: handle.y });
    expect(boom.props.lengthCm).toBeCloseTo(76.92, 2);
    const longer = dragHandle(editor, id, "boom-length", { x: handleAt(editor, id, "boom-length").x - 30, y: handle.y });
    expect(longer.props.lengthCm).toBeCloseTo(106.92, 2);
  });

  it("turns the whole handheld boom about the microphone with the head handle, and only the head on a C stand", () => {
    const editor = diagramTestEditor();
    const handheld = newBoom(editor);
    const tip = rigOf(boomOf(editor, handheld).props).tip;
    // A quarter turn back about the tip.
    const quarterBack = (p: { x: number; y: number }) => ({ x: tip.x + (p.y - tip.y), y: tip.y - (p.x - tip.x) });
    const tipBefore = editor.getShapePageTransform(handheld as never).applyToPoint(tip);
    const turned = dragHandle(editor, handheld, "boom-head", quarterBack(handleAt(editor, handheld, "boom-head")));
    expect(Math.round((turned.rotation * 180) / Math.PI)).toBe(270);
    const tipAfter = editor.getShapePageTransform(handheld as never).applyToPoint(tip);
    expect([tipAfter.x - tipBefore.x, tipAfter.y - tipBefore.y].map((v) => Math.round(v * 100) / 100 + 0)).toEqual([0, 0]);
    expect(turned.props.headDeg).toBe(0);

    const standing = newBoom(editor, { support: "cstand" });
    const headTurned = dragHandle(editor, standing, "boom-head", quarterBack(handleAt(editor, standing, "boom-head")));
    expect([Math.round(headTurned.props.headDeg), headTurned.rotation]).toEqual([270, 0]);
  });

  it("changes nothing by a handle drag when the boom is locked", () => {
    const editor = diagramTestEditor();
    const id = newBoom(editor);
    editor.updateShape({ id: id as never, type: "dg-boom" as never, isLocked: true });
    const handle = handleAt(editor, id, "boom-length");
    expect(dragHandle(editor, id, "boom-length", { x: handle.x + 50, y: handle.y }).props.lengthCm).toBe(BOOM_STOPS.longestCm);
  });
});
