// Rims on scenery outlines in the colours of the lights that reach them, drawn above everything
// else on the canvas. Each trim strokes only its stretch of its piece's path, and the art's own
// shape clips the stroke to its inner half.
import { affineAttribute } from "../model/affine";
import { escapeBeamId } from "../model/beamStyle";
import type { RimTrim } from "../model/rimTrims";
import type { SceneryOutline } from "../model/sceneryOutline";

const RIM_WIDTH_PX = 1.75;
// A rim never grows past this share of the art's typical thickness (its area over its perimeter).
const RIM_THICKNESS_SHARE = 0.1;

function OutlineRims({ outline, trims, zoom }: { outline: SceneryOutline; trims: readonly RimTrim[]; zoom: number }) {
  const clipId = `dg-rim-art-${escapeBeamId(outline.id)}`;
  const perimeter = outline.perimeter || 1;
  const width = Math.min(RIM_WIDTH_PX, ((RIM_THICKNESS_SHARE * outline.area) / perimeter) * zoom) / (zoom * outline.strokeScale);
  return (
    <g data-scenery-highlight={outline.id} transform={affineAttribute(outline.transform)}>
      <defs>
        <clipPath id={clipId}>
          {outline.pieces.map((piece, i) => (
            <path key={i} d={piece.path} transform={affineAttribute(piece.transform)} />
          ))}
        </clipPath>
      </defs>
      <g clipPath={`url(#${clipId})`}>
        {trims.map((trim, i) => {
          const piece = outline.pieces[trim.piece];
          if (!piece) return null;
          return (
            <path
              key={i}
              data-lit-face={outline.id}
              data-outline-piece={trim.piece}
              d={piece.path}
              transform={affineAttribute(piece.transform)}
              pathLength={1}
              fill="none"
              stroke={trim.hex}
              strokeOpacity={trim.opacity}
              strokeLinecap="butt"
              strokeDasharray={`${trim.end - trim.start} ${1 + trim.start}`}
              strokeDashoffset={-trim.start}
              strokeWidth={width}
            />
          );
        })}
      </g>
    </g>
  );
}

// `trims` by outline id; outlines without trims draw nothing.
export function SceneryRims({
  outlines,
  trims,
  zoom,
}: {
  outlines: readonly SceneryOutline[];
  trims: ReadonlyMap<string, readonly RimTrim[]>;
  zoom: number;
}) {
  return (
    <g data-scenery-rims="">
      {outlines.map((outline) => {
        const own = trims.get(outline.id);
        return own && own.length > 0 ? <OutlineRims key={outline.id} outline={outline} trims={own} zoom={zoom} /> : null;
      })}
    </g>
  );
}
