// Bounce light: each lit surface that returns light glows into the space in front of it, fading
// with distance and stopped by the occluders.
import { type BeamAxis, beamLevelAt } from "../model/beamFalloff";
import { bounceFalloff, type BounceLight } from "../model/bounceLights";
import { faceMidpoint } from "../model/litFaces";
import { escapeBeamId } from "../model/beamStyle";
import { bandTransmission } from "../model/visibilityBands";

export interface BounceBeam extends BeamAxis {
  id: string;
  intensity: number;
  bounces: readonly BounceLight[];
}

const BOUNCE_COLOUR = "#F0EEEC";
const BLEND = { mixBlendMode: "plus-lighter" } as const;

function BounceGroup({ beam, bounce, n }: { beam: BounceBeam; bounce: BounceLight; n: number }) {
  const { face, origin, radius, bands } = bounce;
  const id = `dg-bounce-${escapeBeamId(beam.id)}-${n}`;
  const strength = face.bounce * face.transmission * beam.intensity * beamLevelAt(faceMidpoint(face), beam);
  return (
    <g data-bounce-source={face.id} style={BLEND}>
      <defs>
        <radialGradient id={id} gradientUnits="userSpaceOnUse" cx={origin.x} cy={origin.y} r={radius}>
          {bounceFalloff(radius).map((stop) => (
            <stop key={stop.offset} offset={stop.offset} stopColor={BOUNCE_COLOUR} stopOpacity={strength * stop.level} />
          ))}
        </radialGradient>
      </defs>
      {bands.map((band, i) => (
        <polygon key={i} points={band.points.map((p) => `${p.x},${p.y}`).join(" ")} fill={`url(#${id})`} opacity={bandTransmission(band)} />
      ))}
    </g>
  );
}

export function BounceGroups({ beams }: { beams: readonly BounceBeam[] }) {
  return (
    <g>
      {beams.flatMap((beam) => beam.bounces.map((bounce, n) => <BounceGroup key={`${beam.id}|${n}`} beam={beam} bounce={bounce} n={n} />))}
    </g>
  );
}
