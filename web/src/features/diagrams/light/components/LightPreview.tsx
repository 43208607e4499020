// The beam layer: every light's pool of light in its bands, fading along the beam, dimmed by
// glass, cut by walls and shaded by scenery, added onto the plan; cameras' fields of view dashed.
import { type ReactNode, useEffect, useMemo } from "react";
import { type Box as ViewBox, useEditor, useValue } from "tldraw";

import type { Point } from "../../model/vec";
import {
  type BeamPattern,
  beamGradients,
  beamPatterns,
  buildingMaskId,
  layerBounds,
  patternMaskId,
  sceneryMaskId,
  softMaskId,
} from "../model/beamLayer";
import { bandGradientId } from "../model/beamStyle";
import { PANE_TRANSMISSION } from "../model/occluder";
import type { PreviewBeam } from "../model/previewBeam";
import { rimTrimsByOutline } from "../model/rimTrims";
import type { ShadowFrame } from "../model/shadowFrame";
import { BounceGroups } from "./BounceGroups";
import { disposeGpuShadows, ensureGpuShadows, gpuShadowsDroppedAt } from "./gpuShadows";
import { PatternMask } from "./PatternMask";
import { planKey, previewBeams, previewOccluders } from "./previewBeams";
import { ShadowCanvas } from "./ShadowCanvas";
import { visiblePart } from "./shadowViews";
import { useShadowZoomInputs } from "./useShadowZoomInputs";
import { previewLayerZ } from "./previewLayerZ";
import { SceneryRims } from "./SceneryRims";

const pointsOf = (points: readonly Point[]) => points.map((p) => `${p.x},${p.y}`).join(" ");

function Gradients({ beam }: { beam: PreviewBeam }) {
  return beamGradients(beam).map(({ id, stops }) => {
    const children = stops.map((stop) => (
      <stop key={stop.offset} offset={stop.offset} stopColor={beam.colour!} stopOpacity={stop.opacity} />
    ));
    return beam.radial ? (
      <radialGradient key={id} id={id} gradientUnits="userSpaceOnUse" cx={beam.axisStart.x} cy={beam.axisStart.y} r={beam.throwCm}>
        {children}
      </radialGradient>
    ) : (
      <linearGradient
        key={id}
        id={id}
        gradientUnits="userSpaceOnUse"
        x1={beam.axisStart.x}
        y1={beam.axisStart.y}
        x2={beam.axisEnd.x}
        y2={beam.axisEnd.y}
      >
        {children}
      </linearGradient>
    );
  });
}

function BeamMasks({ beam }: { beam: PreviewBeam }) {
  const { minX, minY, maxX, maxY } = beam.bounds;
  const box = { maskUnits: "userSpaceOnUse", x: minX, y: minY, width: maxX - minX, height: maxY - minY } as const;
  const field = beam.shadows.kind === "field" ? beam.shadows.field : null;
  return (
    <>
      <mask id={softMaskId(beam.id)} {...box}>
        <polygon points={pointsOf(beam.outline)} fill="#fff" shapeRendering="crispEdges" />
      </mask>
      {beam.shadows.kind === "native" && (
        <mask id={buildingMaskId(beam.id)} {...box} style={{ maskType: "luminance" }}>
          {beam.bands.map((band, i) => (
            <polygon
              key={i}
              points={pointsOf(band.points)}
              fill="#fff"
              fillOpacity={PANE_TRANSMISSION ** band.panes * band.softTransmission}
            />
          ))}
        </mask>
      )}
      {field?.image && (
        <mask
          id={sceneryMaskId(beam.id)}
          maskUnits="userSpaceOnUse"
          x={field.bounds.minX}
          y={field.bounds.minY}
          width={field.bounds.maxX - field.bounds.minX}
          height={field.bounds.maxY - field.bounds.minY}
          style={{ maskType: "luminance" }}
        >
          <image
            href={field.image}
            x={field.bounds.minX}
            y={field.bounds.minY}
            width={field.bounds.maxX - field.bounds.minX}
            height={field.bounds.maxY - field.bounds.minY}
            preserveAspectRatio="none"
            data-scenery-field={beam.id}
          />
        </mask>
      )}
      {beamPatterns(beam).map((pattern) => (
        <PatternMask key={pattern.id} beam={beam} pattern={pattern} />
      ))}
    </>
  );
}

// Each pattern in turn masks what it wraps.
function withPatterns(beamId: string, patterns: readonly BeamPattern[], inner: ReactNode): ReactNode {
  return patterns.reduceRight<ReactNode>(
    (wrapped, pattern) => (
      <g mask={`url(#${patternMaskId(beamId, pattern.id)})`} data-pattern-source={pattern.id}>
        {wrapped}
      </g>
    ),
    inner,
  );
}

interface GpuPaint {
  viewport: ViewBox;
  scale: number;
  zoomInputs: boolean;
}

function NativeBeam({ beam, frames, gpu }: { beam: PreviewBeam; frames: ShadowFrame[]; gpu: GpuPaint }) {
  const view = visiblePart(beam, gpu.viewport);
  if (!view) return null;
  const gobo = beam.gobo ? [beam.gobo] : [];
  return (
    <g mask={`url(#${buildingMaskId(beam.id)})`}>
      {withPatterns(beam.id, gobo, <ShadowCanvas beam={beam} frames={frames} view={view} scale={gpu.scale} zoomInputs={gpu.zoomInputs} />)}
    </g>
  );
}

// A light's beam: cut to its outline and added onto what lies below.
function BeamGroup({ beam, children }: { beam: PreviewBeam; children: ReactNode }) {
  return (
    <g
      mask={`url(#${softMaskId(beam.id)})`}
      style={{ mixBlendMode: "plus-lighter" }}
      data-beam-id={beam.id}
      data-beam-apex-x={beam.apex.x}
      data-beam-apex-y={beam.apex.y}
    >
      {children}
    </g>
  );
}

function LitBeam({ beam, gpu }: { beam: PreviewBeam; gpu: GpuPaint }) {
  const field = beam.shadows.kind === "field" && beam.shadows.field.image;
  const gobo = beam.gobo ? [beam.gobo] : [];
  if (beam.shadows.kind === "native")
    return (
      <BeamGroup beam={beam}>
        <NativeBeam beam={beam} frames={beam.shadows.frames} gpu={gpu} />
      </BeamGroup>
    );
  return (
    <BeamGroup beam={beam}>
      <g mask={field ? `url(#${sceneryMaskId(beam.id)})` : undefined}>
        {beam.bands.map((band, i) => (
          <g key={i}>
            {withPatterns(
              beam.id,
              [...gobo, ...band.patterns],
              <polygon points={pointsOf(band.points)} fill={`url(#${bandGradientId(beam.id, band)})`} />,
            )}
          </g>
        ))}
      </g>
    </BeamGroup>
  );
}

function CameraBeam({ beam, zoom }: { beam: PreviewBeam; zoom: number }) {
  return (
    <polygon
      points={pointsOf(beam.outline)}
      fill="none"
      stroke="hsl(var(--muted-foreground))"
      strokeWidth={1.5 / zoom}
      strokeDasharray={6 / zoom}
    />
  );
}

const litBeams = (beams: readonly PreviewBeam[]) =>
  beams.flatMap((b) => (b.colour !== null && b.intensity !== null ? [{ ...b, hex: b.colour, intensity: b.intensity, axis: b }] : []));

// Above everything else on the canvas: the scenery outlines rimmed in the colours reaching them.
function RimLayer({ beams, zoom, z }: { beams: readonly PreviewBeam[]; zoom: number; z: number }) {
  const editor = useEditor();
  const { outlines, highlights } = useValue("light preview outlines", () => previewOccluders(editor), [editor]);
  const trims = useMemo(() => rimTrimsByOutline(outlines, litBeams(beams), highlights), [outlines, beams, highlights]);
  if (!outlines.length) return null;
  return (
    <svg
      style={{ position: "absolute", left: 0, top: 0, width: 1, height: 1, overflow: "visible", pointerEvents: "none", zIndex: z }}
      aria-hidden="true"
    >
      <SceneryRims outlines={outlines} trims={trims} zoom={zoom} />
    </svg>
  );
}

export function LightPreview() {
  const editor = useEditor();
  const beams = useValue("light preview beams", () => previewBeams(editor), [editor]);
  const zoom = useValue("light preview zoom", () => editor.getZoomLevel(), [editor]);
  const viewport = useValue("light preview viewport", () => editor.getViewportPageBounds(), [editor]);
  // While no GPU renderer is to be had, the plan and camera it was dropped at; a change makes one.
  const retryKey = useValue("light preview gpu retry", () => (gpuShadowsDroppedAt(editor) === null ? null : planKey(editor)), [editor]);
  useEffect(() => ensureGpuShadows(editor, () => planKey(editor)), [editor, retryKey]);
  useEffect(() => () => disposeGpuShadows(editor), [editor]);
  const scale = zoom * devicePixelRatio;
  const zoomInputs = useShadowZoomInputs(beams, viewport, scale);
  const bounds = layerBounds(beams);
  if (!bounds) return null;
  const width = bounds.maxX - bounds.minX;
  const height = bounds.maxY - bounds.minY;
  const lit = beams.filter((b) => b.colour !== null);
  const z = previewLayerZ(editor);
  return (
    <>
      <svg
        data-dg-light-preview=""
        viewBox={`${bounds.minX} ${bounds.minY} ${width} ${height}`}
        width={width}
        height={height}
        style={{
          position: "absolute",
          left: bounds.minX,
          top: bounds.minY,
          overflow: "visible",
          pointerEvents: "none",
          zIndex: z + 1,
          // The layer is a stacking context of its own: the light is added onto the plan below it here.
          mixBlendMode: "plus-lighter",
        }}
        aria-hidden="true"
      >
        <defs>
          {lit.map((beam) => (
            <g key={beam.id}>
              <Gradients beam={beam} />
              <BeamMasks beam={beam} />
            </g>
          ))}
        </defs>
        <BounceGroups beams={lit.map((beam) => ({ ...beam, intensity: beam.intensity ?? 0 }))} />
        {beams.map((beam) =>
          beam.colour === null ? (
            <CameraBeam key={beam.id} beam={beam} zoom={zoom} />
          ) : (
            <LitBeam key={beam.id} beam={beam} gpu={{ viewport, scale, zoomInputs }} />
          ),
        )}
      </svg>
      <RimLayer beams={beams} zoom={zoom} z={z + 2} />
    </>
  );
}
