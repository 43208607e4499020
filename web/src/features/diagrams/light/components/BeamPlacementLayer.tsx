// Over the canvas, in screen space: the wall faces each beam lands on, and a note beside every
// light that sits in a wall or is boxed in.
import { useEditor, useValue } from "tldraw";

import { LitFaceLines } from "./LitFaceLines";
import { previewBeams, previewOccluders } from "./previewBeams";

export function BeamPlacementLayer() {
  const editor = useEditor();
  const beams = useValue("beam placement beams", () => previewBeams(editor), [editor]);
  const outlined = useValue("beam placement outlines", () => new Set(previewOccluders(editor).outlines.map((o) => o.id)), [editor]);
  const camera = useValue("beam placement camera", () => editor.getCamera(), [editor]);
  const marks = useValue(
    "beam placement marks",
    () =>
      previewBeams(editor)
        .filter((beam) => beam.placementBlocked)
        .map((beam) => ({ id: beam.id, at: editor.pageToViewport(beam.axisStart) })),
    [editor],
  );
  const lit = beams.flatMap((beam) => (beam.intensity !== null && beam.faces.length ? [{ ...beam, intensity: beam.intensity }] : []));
  if (!marks.length && !lit.length) return null;
  return (
    <svg
      data-beam-placement-layer=""
      role="status"
      aria-label="Lit faces and light placement"
      style={{ position: "absolute", inset: 0, width: "100%", height: "100%", overflow: "visible", pointerEvents: "none" }}
    >
      <g transform={`scale(${camera.z}) translate(${camera.x} ${camera.y})`}>
        <LitFaceLines beams={lit} outlined={outlined} zoom={camera.z} />
      </g>
      {marks.map(({ id, at }) => (
        <text
          key={id}
          data-beam-placement={id}
          x={at.x + 24}
          y={at.y - 18}
          fontFamily="sans-serif"
          fontSize={12}
          fontWeight={600}
          fill="#F2AA8D"
          stroke="#101011"
          strokeWidth={4}
          paintOrder="stroke"
        >
          Move light clear of wall
        </text>
      ))}
    </svg>
  );
}
