// The beams of the current page, recomputed only when a light, camera, wall (with its windows
// and doors) or scenery shape on it changes: everything else on the plan leaves them alone.
import { computed, type Computed, type Editor, type TLShapeId } from "tldraw";

import { pageShapesOf } from "../../components/shapes/diagramRecords";
import { sectionPoses } from "../../components/shapes/sectionPoses";
import { wallOpenings } from "../../components/shapes/wallOpenings";
import type { SceneryKind } from "../../model/sceneryKinds";
import type { Point } from "../../model/vec";
import { buildBeams, type BeamSource } from "../model/buildBeams";
import { collectOccluders, type WallRecord } from "../model/collectOccluders";
import type { LightProps } from "../model/lightProps";
import type { PreviewBeam } from "../model/previewBeam";
import { gpuShadows } from "./gpuShadows";
import { shadowField } from "./shadowField";

// A shape's page transform as plain numbers, so that two readings compare equal.
interface PageMatrix {
  a: number;
  b: number;
  c: number;
  d: number;
  e: number;
  f: number;
}

interface PlanInputs {
  lights: { id: string; props: LightProps; matrix: PageMatrix }[];
  cameras: { id: string; props: { throwCm: number; fovDeg: number }; matrix: PageMatrix }[];
  walls: WallRecord[];
  scenery: { id: string; props: { kind: SceneryKind; w: number; h: number }; matrix: PageMatrix }[];
}

function pageMatrix(editor: Editor, id: TLShapeId): PageMatrix {
  const { a, b, c, d, e, f } = editor.getShapePageTransform(id);
  return { a, b, c, d, e, f };
}

const toPage =
  ({ a, b, c, d, e, f }: PageMatrix) =>
  (p: Point): Point => ({ x: a * p.x + c * p.y + e, y: b * p.x + d * p.y + f });

const placed = <P>(item: { id: string; props: P; matrix: PageMatrix }): BeamSource<P> => ({
  id: item.id,
  props: item.props,
  rotation: Math.atan2(item.matrix.b, item.matrix.a),
  toPage: toPage(item.matrix),
});

function planInputs(editor: Editor): PlanInputs {
  const walls = sectionPoses(editor, "dg-wall");
  return {
    lights: pageShapesOf(editor, "dg-light").map((s) => ({ id: s.id, props: s.props, matrix: pageMatrix(editor, s.id) })),
    cameras: pageShapesOf(editor, "dg-camera").map((s) => ({
      id: s.id,
      props: { throwCm: s.props.throwCm, fovDeg: s.props.fovDeg },
      matrix: pageMatrix(editor, s.id),
    })),
    walls: walls.shapes.map((shape, i) => {
      const { x, y, rotation, lengthCm } = walls.poses[i]!;
      return { id: shape.id, pose: { x, y, rotation, lengthCm }, thicknessCm: shape.props.thicknessCm, ...wallOpenings(editor, shape.id) };
    }),
    scenery: pageShapesOf(editor, "dg-scenery").map((s) => ({
      id: s.id,
      props: { kind: s.props.kind, w: s.props.w, h: s.props.h },
      matrix: pageMatrix(editor, s.id),
    })),
  };
}

const sameInputs = (p: PlanInputs, q: PlanInputs) => JSON.stringify(p) === JSON.stringify(q);

// The plan's lights, cameras, walls and scenery and the editor's camera, as one comparable text:
// a dropped GPU renderer is made again once this changes.
export const planKey = (editor: Editor) => JSON.stringify({ camera: editor.getCamera(), plan: planInputs(editor) });

const beams = new WeakMap<Editor, Computed<PreviewBeam[]>>();

export function previewBeams(editor: Editor): PreviewBeam[] {
  let value = beams.get(editor);
  if (!value) {
    const inputs = computed("light preview inputs", () => planInputs(editor), { isEqual: sameInputs });
    const doc = editor.getContainer().ownerDocument;
    value = computed("light preview beams", () => {
      const plan = inputs.get();
      const scenery = plan.scenery.map((s) => ({ ...placed(s), props: s.props }));
      const occluders = collectOccluders(plan.walls, scenery, () => []);
      return buildBeams(
        { lights: plan.lights.map(placed), cameras: plan.cameras.map(placed) },
        occluders,
        (request) => shadowField(request, doc),
        gpuShadows(editor)?.frames ?? null,
      );
    });
    beams.set(editor, value);
  }
  return value.get();
}
