// The beam layer: every light's pool of light in its bands, fading along the beam, dimmed by
// glass, cut by walls and shaded by scenery, added onto the plan; cameras' fields of view dashed.
import { type ReactNode, useEffect } from "react";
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
import type { ShadowFrame } from "../model/shadowFrame";
import { disposeGpuShadows, ensureGpuShadows, gpuShadowsDroppedAt } from "./gpuShadows";
import { PatternMask } from "./PatternMask";
import { planKey, previewBeams } from "./previewBeams";
import { ShadowCanvas } from "./ShadowCanvas";
import { previewLayerZ } from "./previewLayerZ";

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

// The part of a beam's bounds inside the viewport, or null when none is.
function visiblePart(beam: PreviewBeam, viewport: ViewBox) {
  const x = Math.max(beam.bounds.minX, viewport.minX);
  const y = Math.max(beam.bounds.minY, viewport.minY);
  const width = Math.min(beam.bounds.maxX, viewport.maxX) - x;
  const height = Math.min(beam.bounds.maxY, viewport.maxY) - y;
  return width > 0 && height > 0 ? { x, y, width, height } : null;
}

function NativeBeam({ beam, frames, viewport, scale }: { beam: PreviewBeam; frames: ShadowFrame[]; viewport: ViewBox; scale: number }) {
  const view = visiblePart(beam, viewport);
  if (!view) return null;
  const gobo = beam.gobo ? [beam.gobo] : [];
  return (
    <g mask={`url(#${buildingMaskId(beam.id)})`}>
      {withPatterns(beam.id, gobo, <ShadowCanvas beam={beam} frames={frames} view={view} scale={scale} />)}
    </g>
  );
}

function LitBeam({ beam, viewport, scale }: { beam: PreviewBeam; viewport: ViewBox; scale: number }) {
  const field = beam.shadows.kind === "field" && beam.shadows.field.image;
  const gobo = beam.gobo ? [beam.gobo] : [];
  if (beam.shadows.kind === "native")
    return (
      <g
        mask={`url(#${softMaskId(beam.id)})`}
        style={{ mixBlendMode: "plus-lighter" }}
        data-beam-id={beam.id}
        data-beam-apex-x={beam.apex.x}
        data-beam-apex-y={beam.apex.y}
      >
        <NativeBeam beam={beam} frames={beam.shadows.frames} viewport={viewport} scale={scale} />
      </g>
    );
  return (
    <g
      mask={`url(#${softMaskId(beam.id)})`}
      style={{ mixBlendMode: "plus-lighter" }}
      data-beam-id={beam.id}
      data-beam-apex-x={beam.apex.x}
      data-beam-apex-y={beam.apex.y}
    >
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
    </g>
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

export function LightPreview() {
  const editor = useEditor();
  const beams = useValue("light preview beams", () => previewBeams(editor), [editor]);
  const zoom = useValue("light preview zoom", () => editor.getZoomLevel(), [editor]);
  const viewport = useValue("light preview viewport", () => editor.getViewportPageBounds(), [editor]);
  // While no GPU renderer is to be had, the plan and camera it was dropped at; a change makes one.
  const retryKey = useValue("light preview gpu retry", () => (gpuShadowsDroppedAt(editor) === null ? null : planKey(editor)), [editor]);
  useEffect(() => ensureGpuShadows(editor, () => planKey(editor)), [editor, retryKey]);
  useEffect(() => () => disposeGpuShadows(editor), [editor]);
  const bounds = layerBounds(beams);
  if (!bounds) return null;
  const width = bounds.maxX - bounds.minX;
  const height = bounds.maxY - bounds.minY;
  const lit = beams.filter((b) => b.colour !== null);
  return (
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
        zIndex: previewLayerZ(editor) + 1,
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
      {beams.map((beam) =>
        beam.colour === null ? (
          <CameraBeam key={beam.id} beam={beam} zoom={zoom} />
        ) : (
          <LitBeam key={beam.id} beam={beam} viewport={viewport} scale={zoom * devicePixelRatio} />
        ),
      )}
    </svg>
  );
}
