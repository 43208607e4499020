// The frame of a stored picture with its editing tools: a crop toggle, a reset of the aspect
// ratio, and a corner handle that resizes the frame freely (pointer or arrow keys). While the
// handle is dragged the frame follows the pointer; the size is written to the block on release.
import Crop from "lucide-react/icons/crop";
import Maximize2 from "lucide-react/icons/maximize-2";
import RotateCcw from "lucide-react/icons/rotate-ccw";
import { useRef, useState, type KeyboardEvent, type PointerEvent } from "react";

import { imageWidthPct } from "../../model/htmlSerializer";
import { draggedFrame, imageHeightPx, keyedFrame, type FrameSize } from "../../model/imageFrame";
import { effectiveCssZoom } from "../cssZoom";
import { StoredPicture } from "./StoredPicture";

export interface ImageFrameProps {
  path: string;
  alt: string;
  widthPct: unknown;
  heightPx: unknown;
  crop: boolean;
  editable: boolean;
  onChange(props: { widthPct?: number; heightPx: number; crop: boolean }): void;
}

interface Drag {
  pointerId: number;
  x: number;
  y: number;
  width: number;
  height: number;
  editorWidth: number;
  zoom: number;
}

const TOOL =
  "flex h-7 w-7 items-center justify-center rounded-full border border-[rgba(236,232,228,.16)] bg-[#12100d94] text-[#f6f3ef] backdrop-blur-[9px] aria-pressed:bg-[var(--color-brand-kodak)] aria-pressed:text-[#12100d]";

export function ImageFrame({ path, alt, widthPct, heightPx, crop, editable, onChange }: ImageFrameProps) {
  const outer = useRef<HTMLDivElement>(null);
  const frame = useRef<HTMLDivElement>(null);
  const drag = useRef<Drag | null>(null);
  const [live, setLive] = useState<FrameSize | null>(null);

  const stored = { widthPct: imageWidthPct(widthPct), heightPx: imageHeightPx(heightPx) };
  const shown = live ?? stored;
  const fit = shown.heightPx > 0 ? (crop || live ? "cover" : "contain") : null;

  const measure = () => {
    const zoom = effectiveCssZoom(frame.current);
    const rect = frame.current?.getBoundingClientRect() ?? { width: 0, height: 0 };
    return { zoom, rect, editorWidth: outer.current?.getBoundingClientRect().width ?? 0 };
  };

  const toggleCrop = () => {
    const { zoom, rect } = measure();
    onChange({ heightPx: stored.heightPx > 0 ? stored.heightPx : Math.round(rect.height / zoom), crop: !crop });
  };

  const onPointerDown = (event: PointerEvent<HTMLButtonElement>) => {
    if (event.button !== 0) return;
    event.preventDefault();
    event.stopPropagation();
    const { zoom, rect, editorWidth } = measure();
    drag.current = {
      pointerId: event.pointerId,
      x: event.clientX,
      y: event.clientY,
      width: rect.width,
      height: rect.height,
      editorWidth,
      zoom,
    };
    event.currentTarget.setPointerCapture(event.pointerId);
    setLive(stored.heightPx > 0 ? stored : { widthPct: stored.widthPct, heightPx: rect.height / zoom });
  };
  const onPointerMove = (event: PointerEvent<HTMLButtonElement>) => {
    const started = drag.current;
    if (!started || started.pointerId !== event.pointerId) return;
    setLive(draggedFrame(started, { dx: event.clientX - started.x, dy: event.clientY - started.y }, started.editorWidth, started.zoom));
  };
  const onPointerUp = (event: PointerEvent<HTMLButtonElement>) => {
    const started = drag.current;
    if (!started || started.pointerId !== event.pointerId) return;
    drag.current = null;
    const final = draggedFrame(
      started,
      { dx: event.clientX - started.x, dy: event.clientY - started.y },
      started.editorWidth,
      started.zoom,
    );
    setLive(null);
    onChange({ ...final, crop: true });
  };
  const onPointerCancel = () => {
    drag.current = null;
    setLive(null);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLButtonElement>) => {
    const { zoom, rect, editorWidth } = measure();
    const next = keyedFrame(event.key, event.shiftKey, stored, rect, editorWidth, zoom);
    if (!next) return;
    event.preventDefault();
    event.stopPropagation();
    onChange({ ...next, crop: true });
  };

  return (
    <div ref={outer} className="w-full">
      <div
        ref={frame}
        className="group/image relative max-w-full"
        style={{ width: `${shown.widthPct}%`, height: shown.heightPx > 0 ? `${shown.heightPx}px` : undefined }}
        data-testid="reelmark-image-frame"
      >
        <StoredPicture
          path={path}
          alt={alt}
          style={fit ? { width: "100%", height: "100%", objectFit: fit } : { width: "100%", height: "auto" }}
        />
        {editable && (
          <div className="absolute right-2 top-2 flex gap-1 opacity-0 transition-opacity focus-within:opacity-100 group-hover/image:opacity-100 motion-reduce:transition-none">
            <button
              type="button"
              className={TOOL}
              aria-pressed={crop}
              aria-label={crop ? "Show full image" : "Crop image to frame"}
              onClick={toggleCrop}
            >
              <Crop size={14} aria-hidden />
            </button>
            {stored.heightPx > 0 && (
              <button
                type="button"
                className={TOOL}
                aria-label="Reset image aspect ratio"
                onClick={() => onChange({ heightPx: 0, crop: false })}
              >
                <RotateCcw size={14} aria-hidden />
              </button>
            )}
          </div>
        )}
        {editable && (
          <button
            type="button"
            aria-label="Resize image freely"
            className={`${TOOL} absolute -bottom-2 -right-2 cursor-nwse-resize touch-none opacity-0 focus:opacity-100 group-hover/image:opacity-100`}
            onPointerDown={onPointerDown}
            onPointerMove={onPointerMove}
            onPointerUp={onPointerUp}
            onPointerCancel={onPointerCancel}
            onKeyDown={onKeyDown}
          >
            <Maximize2 size={12} aria-hidden className="rotate-90" />
          </button>
        )}
      </div>
    </div>
  );
}
