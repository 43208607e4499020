// The dot grid behind every canvas: one canvas element covering the viewport. Sparse levels draw
// their dots directly; dense ones fill the canvas with a cached repeating tile. Filling a canvas
// this size costs a frame's budget without a GPU, so a pan moves the drawn canvas instead of
// drawing it again (`gridPlacement`); it is drawn when the zoom, the viewport or the theme
// changes. The theme's dot colour is read only when the theme changes, and the canvas is only
// resized when its size changes.
import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { useEditor, useValue, type TLGridProps } from "tldraw";

import { DIRECT_DOT_LIMIT, estimatedDots, gridLevels, gridPlacement, gridTile, type GridLevel } from "../model/gridLevels";

const FALLBACK_DOT = "rgb(102, 102, 102)";

type TileCache = Map<number, { key: string; canvas: HTMLCanvasElement }>;

function tileFor(cache: TileCache, level: GridLevel, colour: string, r: number): { canvas: HTMLCanvasElement; scale: number } {
  const { perSide, tile, scale } = gridTile(level.pitch);
  const key = `${level.pitch}|${perSide}|${tile}|${level.opacity}|${colour}|${r}`;
  const cached = cache.get(level.step);
  if (cached?.key === key) return { canvas: cached.canvas, scale };
  const canvas = cached?.canvas ?? document.createElement("canvas");
  canvas.width = canvas.height = tile;
  const ctx = canvas.getContext("2d");
  if (!ctx) throw new Error("CanvasGrid: no 2D context for the grid tile");
  ctx.clearRect(0, 0, tile, tile);
  ctx.globalAlpha = level.opacity;
  ctx.fillStyle = colour;
  const radius = r / scale;
  const spacing = tile / perSide;
  ctx.beginPath();
  for (let i = -1; i <= perSide; i++)
    for (let j = -1; j <= perSide; j++) {
      const [x, y] = [i * spacing, j * spacing];
      if (x < -radius || y < -radius || x > tile + radius || y > tile + radius) continue;
      ctx.moveTo(x + radius, y);
      ctx.arc(x, y, radius, 0, Math.PI * 2);
    }
  ctx.fill();
  cache.set(level.step, { key, canvas });
  return { canvas, scale };
}

function draw(canvas: HTMLCanvasElement, cache: TileCache, levels: GridLevel[], ratio: number, colour: string) {
  const ctx = canvas.getContext("2d");
  if (!ctx) return;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  const r = ratio;
  for (const cssLevel of levels) {
    const level = { ...cssLevel, pitch: cssLevel.pitch * ratio, phaseX: cssLevel.phaseX * ratio, phaseY: cssLevel.phaseY * ratio };
    if (estimatedDots(level, canvas.width, canvas.height, r) <= DIRECT_DOT_LIMIT) {
      ctx.globalAlpha = level.opacity;
      ctx.fillStyle = colour;
      ctx.beginPath();
      for (let x = level.phaseX - level.pitch; x <= canvas.width + r; x += level.pitch) {
        if (x < -r) continue;
        for (let y = level.phaseY - level.pitch; y <= canvas.height + r; y += level.pitch) {
          if (y < -r) continue;
          ctx.moveTo(x + r, y);
          ctx.arc(x, y, r, 0, Math.PI * 2);
        }
      }
      ctx.fill();
      continue;
    }
    const tile = tileFor(cache, level, colour, r);
    const pattern = ctx.createPattern(tile.canvas, "repeat");
    if (!pattern) continue;
    pattern.setTransform(new DOMMatrix().translateSelf(level.phaseX, level.phaseY).scaleSelf(tile.scale));
    ctx.globalAlpha = 1;
    ctx.fillStyle = pattern;
    ctx.fillRect(0, 0, canvas.width, canvas.height);
  }
  ctx.globalAlpha = 1;
}

export function CanvasGrid({ x, y, z, size }: TLGridProps) {
  const editor = useEditor();
  const ref = useRef<HTMLCanvasElement>(null);
  const cache = useRef<TileCache>(new Map());
  const viewport = useValue("grid viewport", () => editor.getViewportScreenBounds(), [editor]);
  const darkMode = useValue("grid theme", () => editor.user.getIsDarkMode(), [editor]);
  const [colour, setColour] = useState<string | null>(null);

  useEffect(() => {
    const canvas = ref.current;
    if (!canvas) return;
    const read = () => setColour(getComputedStyle(canvas).getPropertyValue("--tl-color-grid").trim() || FALLBACK_DOT);
    read();
    // The theme's grid colour settles one frame after a colour-scheme change.
    const frame = requestAnimationFrame(read);
    return () => cancelAnimationFrame(frame);
  }, [darkMode]);

  // The zoom of the previous render: a wheel or pinch zoom draws every frame either way, on the
  // smaller canvas.
  const lastZoom = useRef(z);
  const ratio = window.devicePixelRatio || 1;
  const { drawX, drawY, margin, offsetX, offsetY } = gridPlacement({ x, y, z, size, viewport, ratio, zooming: z !== lastZoom.current });
  useEffect(() => {
    lastZoom.current = z;
  }, [z]);

  // Before the frame is painted, so the moved canvas never shows the dots of the previous zoom.
  useLayoutEffect(() => {
    const canvas = ref.current;
    if (!canvas || !colour) return;
    const [width, height] = [Math.round((viewport.w + margin) * ratio), Math.round((viewport.h + margin) * ratio)];
    // Setting a canvas's size, even to the same value, drops and reallocates its pixels.
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      canvas.style.width = `${width / ratio}px`;
      canvas.style.height = `${height / ratio}px`;
    }
    draw(canvas, cache.current, gridLevels(drawX, drawY, z, size), ratio, colour);
  }, [drawX, drawY, margin, z, size, viewport.w, viewport.h, ratio, colour]);

  return (
    <canvas
      ref={ref}
      className="tl-grid"
      aria-hidden="true"
      style={{
        position: "absolute",
        left: 0,
        top: 0,
        pointerEvents: "none",
        transform: `translate(${offsetX}px, ${offsetY}px)`,
        willChange: "transform",
      }}
    />
  );
}
