// What every visit to the diagram page starts with.
import { createShapeId, type Editor } from "tldraw";

import { cctHex } from "../light/model/locus";
import { createDiagramShapes } from "./shapes/diagramRecords";

const DEG = Math.PI / 180;

// A warm key and a daylight narrow light, both free-standing.
const light = (x: number, turnDeg: number, cct: 3200 | 5600, attachment: "none" | "narrow") => ({
  id: createShapeId(),
  type: "dg-light" as const,
  x,
  y: 120,
  rotation: turnDeg * DEG,
  props: {
    throwCm: 400,
    beamCct: cct,
    beamSourceHex: cctHex(cct),
    beamHex: cctHex(cct),
    attachment,
    support: { kind: "none" as const, turnDeg: 0 },
  },
});

export function createDefaultScene(editor: Editor) {
  createDiagramShapes(editor, [
    light(-150, 55, 3200, "none"),
    light(150, -55, 5600, "narrow"),
    { id: createShapeId(), type: "dg-camera", x: 0, y: 430, rotation: 0, props: { throwCm: 560, fovDeg: 40, support: "tripod" } },
  ]);
  editor.zoomToBounds({ x: -380, y: -330, w: 760, h: 880 }, { inset: 32, immediate: true });
}
