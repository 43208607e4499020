// A beam's pattern as an alpha mask over the beam: leaves for foliage, a tiled gobo for blinds
// and window frames, half strength where the texture cannot be drawn.
import { type Point, dot, sub } from "../../model/vec";
import { type BeamPattern, patternMaskId, patternTileId } from "../model/beamLayer";
import { patternOffset } from "../model/beamStyle";
import { foliageMaskImage } from "../model/foliageMask";
import { GOBO_TILE_CM, goboTile } from "../model/goboTile";
import { type Box, boxOf } from "../model/occluder";
import type { PreviewBeam } from "../model/previewBeam";

const degrees = (radians: number) => (radians * 180) / Math.PI;

function HalfStrength({ bounds }: { bounds: Box }) {
  return (
    <rect x={bounds.minX} y={bounds.minY} width={bounds.maxX - bounds.minX} height={bounds.maxY - bounds.minY} fill="#fff" opacity={0.5} />
  );
}

// The beam's outline in the pattern's frame: at its origin, turned with the light.
function outlineInFrame(outline: readonly Point[], origin: Point, rotation: number): Box {
  const along = { x: Math.cos(rotation), y: Math.sin(rotation) };
  const across = { x: -along.y, y: along.x };
  return boxOf(outline.map((p) => ({ x: dot(sub(p, origin), along), y: dot(sub(p, origin), across) })));
}

function FoliageTexture({ beam, pattern }: { beam: PreviewBeam; pattern: BeamPattern }) {
  const frame = outlineInFrame(beam.outline, pattern.origin, beam.rotation);
  const image = foliageMaskImage(pattern.id, frame);
  if (!image) return <HalfStrength bounds={beam.bounds} />;
  return (
    <g transform={`translate(${pattern.origin.x} ${pattern.origin.y}) rotate(${degrees(beam.rotation)})`}>
      <image
        href={image}
        x={frame.minX}
        y={frame.minY}
        width={frame.maxX - frame.minX}
        height={frame.maxY - frame.minY}
        preserveAspectRatio="none"
        data-foliage-source={pattern.id}
      />
    </g>
  );
}

function GoboTexture({ beam, pattern, kind }: { beam: PreviewBeam; pattern: BeamPattern; kind: "blinds" | "window" }) {
  const tile = goboTile(kind);
  if (!tile) return <HalfStrength bounds={beam.bounds} />;
  const offset = patternOffset(pattern.id);
  const id = patternTileId(beam.id, pattern.id);
  const { minX, minY, maxX, maxY } = beam.bounds;
  return (
    <>
      <pattern
        id={id}
        patternUnits="userSpaceOnUse"
        width={GOBO_TILE_CM}
        height={GOBO_TILE_CM}
        patternTransform={`translate(${pattern.origin.x} ${pattern.origin.y}) rotate(${degrees(beam.rotation)}) translate(${offset.x} ${offset.y})`}
      >
        <image href={tile} width={GOBO_TILE_CM} height={GOBO_TILE_CM} preserveAspectRatio="none" />
      </pattern>
      <rect x={minX} y={minY} width={maxX - minX} height={maxY - minY} fill={`url(#${id})`} />
    </>
  );
}

export function PatternMask({ beam, pattern }: { beam: PreviewBeam; pattern: BeamPattern }) {
  const { minX, minY, maxX, maxY } = beam.bounds;
  return (
    <mask
      id={patternMaskId(beam.id, pattern.id)}
      maskUnits="userSpaceOnUse"
      x={minX}
      y={minY}
      width={maxX - minX}
      height={maxY - minY}
      style={{ maskType: "alpha" }}
    >
      {pattern.kind === "foliage" ? (
        <FoliageTexture beam={beam} pattern={pattern} />
      ) : (
        <GoboTexture beam={beam} pattern={pattern} kind={pattern.kind} />
      )}
    </mask>
  );
}
