// The highlight traced along wall faces where a beam lands, drawn in page coordinates in the
// placement layer that follows the camera.
import { type BeamAxis, beamLevelAt } from "../model/beamFalloff";
import { faceMidpoint, type LitFace } from "../model/litFaces";

export interface LitFaceBeam extends BeamAxis {
  id: string;
  intensity: number;
  faces: readonly LitFace[];
}

const FACE_COLOUR = "#F0EEEC";
const FACE_WIDTH_PX = 1.75;
const FACE_OPACITY = 0.75;

// `outlined` holds the scenery shapes whose rims are drawn instead.
export function LitFaceLines({ beams, outlined, zoom }: { beams: readonly LitFaceBeam[]; outlined: ReadonlySet<string>; zoom: number }) {
  return (
    <g>
      {beams.flatMap((beam) =>
        beam.faces
          .filter((face) => face.rim && !outlined.has(face.surfaceId))
          .map((face, n) => (
            <line
              key={`${beam.id}|${face.id}|${n}`}
              data-lit-face={face.id}
              x1={face.a.x}
              y1={face.a.y}
              x2={face.b.x}
              y2={face.b.y}
              stroke={FACE_COLOUR}
              strokeWidth={FACE_WIDTH_PX / zoom}
              strokeLinecap="round"
              opacity={FACE_OPACITY * beam.intensity * face.transmission * beamLevelAt(faceMidpoint(face), beam)}
            />
          )),
      )}
    </g>
  );
}
