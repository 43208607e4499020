// The beams of the current page, recomputed only when a light, camera, wall (with its windows
// and doors) or scenery shape on it changes, or bounce is switched: everything else on the plan
// leaves them alone.
import { computed, type Computed, type Editor, type TLShapeId } from "tldraw";

import { pageShapesOf } from "../../components/shapes/diagramRecords";
import { sectionPoses } from "../../components/shapes/sectionPoses";
import { wallOpenings } from "../../components/shapes/wallOpenings";
import type { SceneryKind } from "../../model/sceneryKinds";
import type { Point } from "../../model/vec";
import type { Affine } from "../model/affine";
import { buildBeams, type BeamSource } from "../model/buildBeams";
import { collectOccluders, type OccluderSet, type WallRecord } from "../model/collectOccluders";
import type { LightProps } from "../model/lightProps";
import type { PreviewBeam } from "../model/previewBeam";
import { gpuShadows } from "./gpuShadows";
import { bounceModeAtom } from "./previewState";
import { sceneryOutlineOf } from "./sceneryOutlineOf";
import { shadowField } from "./shadowField";

// A shape's page transform as plain numbers, so that two readings compare equal.
type PageMatrix = Affine;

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

interface Preview {
  occluders: Computed<OccluderSet>;
  beams: Computed<PreviewBeam[]>;
}

const previews = new WeakMap<Editor, Preview>();

function previewOf(editor: Editor): Preview {
  let preview = previews.get(editor);
  if (!preview) {
    const inputs = computed("light preview inputs", () => planInputs(editor), { isEqual: sameInputs });
    const doc = editor.getContainer().ownerDocument;
    const occluders = computed("light preview occluders", () => {
      const plan = inputs.get();
      const matrices = new Map(plan.scenery.map((s) => [s.id, s.matrix]));
      const scenery = plan.scenery.map((s) => ({ ...placed(s), props: s.props }));
      return collectOccluders(plan.walls, scenery, (shape) => sceneryOutlineOf(shape, matrices.get(shape.id)!));
    });
    const beams = computed("light preview beams", () => {
      const plan = inputs.get();
      return buildBeams(
        { lights: plan.lights.map(placed), cameras: plan.cameras.map(placed) },
        occluders.get(),
        (request) => shadowField(request, doc),
        gpuShadows(editor)?.frames ?? null,
        bounceModeAtom.get(),
      );
    });
    preview = { occluders, beams };
    previews.set(editor, preview);
  }
  return preview;
}

export const previewBeams = (editor: Editor): PreviewBeam[] => previewOf(editor).beams.get();

// The page's occluder set the beams were built from: its scenery outlines and highlights feed the rims.
export const previewOccluders = (editor: Editor): OccluderSet => previewOf(editor).occluders.get();
