// The colour picker of the toolbar: saturation and value square, hue and alpha bars, a hex
// field, the screen eyedropper where the browser has one, an optional "None" and swatches.
import { useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";
import { createPortal } from "react-dom";

import { hexToHsv, hsvToHex, nearestColourName, parseHex6, type Hsv } from "../../model/colour";
import { CANVAS_CHROME_THEME as theme } from "./chromeTheme";
import { IslandTooltip, popoverPosition, stopCanvasKeys, useDismiss } from "./islandParts";

const WIDTH = 296;
const SWATCHES = ["#E2864A", "#BD1550", "#6C8EBF", "#5C8A5A", "#F4D35E", "#F6F3EF"];
const RAINBOW = "linear-gradient(to right, #ff0000, #ffff00, #00ff00, #00ffff, #0000ff, #ff00ff, #ff0000)";

interface EyeDropperLike {
  open(): Promise<{ sRGBHex: string }>;
}

export function eyeDropper(): EyeDropperLike | null {
  const Constructor = (window as { EyeDropper?: new () => EyeDropperLike }).EyeDropper;
  return Constructor ? new Constructor() : null;
}

const fraction = (value: number) => Math.min(1, Math.max(0, value));

function dragFractions(event: ReactPointerEvent<HTMLElement>, onMove: (x: number, y: number) => void) {
  const element = event.currentTarget;
  element.setPointerCapture(event.pointerId);
  const read = (clientX: number, clientY: number) => {
    const rect = element.getBoundingClientRect();
    onMove(fraction((clientX - rect.left) / rect.width), fraction((clientY - rect.top) / rect.height));
  };
  read(event.clientX, event.clientY);
  const move = (next: PointerEvent) => read(next.clientX, next.clientY);
  const up = () => {
    element.removeEventListener("pointermove", move);
    element.removeEventListener("pointerup", up);
  };
  element.addEventListener("pointermove", move);
  element.addEventListener("pointerup", up);
}

export interface CanvasColourPickerProps {
  open: boolean;
  anchorRect: DOMRect | null;
  initialHex?: string;
  initialAlpha?: number;
  showAlpha?: boolean;
  allowNone?: boolean;
  noneActive?: boolean;
  onNone?: () => void;
  onChange: (hex: string, alpha: number) => void;
  onOpenChange: (open: boolean) => void;
}

export function CanvasColourPicker({
  open,
  anchorRect,
  initialHex = "#E2864A",
  initialAlpha = 100,
  showAlpha = true,
  allowNone = false,
  noneActive = false,
  onNone,
  onChange,
  onOpenChange,
}: CanvasColourPickerProps) {
  const [hsv, setHsv] = useState<Hsv>(() => hexToHsv(initialHex));
  const [alpha, setAlpha] = useState(initialAlpha);
  const [hexText, setHexText] = useState("");
  const panel = useRef<HTMLDivElement>(null);
  useDismiss(open, panel, () => onOpenChange(false));

  useEffect(() => {
    if (!open) return;
    const start = hexToHsv(initialHex);
    setHsv(start);
    setAlpha(initialAlpha);
    setHexText(hsvToHex(start).slice(1).toUpperCase());
    // Only a fresh opening resets the picker.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  if (!open || !anchorRect) return null;
  const hex = hsvToHex(hsv);
  const change = (next: Hsv, nextAlpha = alpha) => {
    setHsv(next);
    setHexText(hsvToHex(next).slice(1).toUpperCase());
    onChange(hsvToHex(next), nextAlpha);
  };
  const pickHex = (value: string) => change(hexToHsv(value));
  const dropper = typeof window !== "undefined" && "EyeDropper" in window;

  return createPortal(
    <div
      ref={panel}
      role="dialog"
      aria-label="Colour picker"
      style={{
        position: "fixed",
        ...popoverPosition(anchorRect, WIDTH, window.innerWidth, window.innerHeight),
        width: WIDTH,
        padding: 16,
        display: "flex",
        flexDirection: "column",
        gap: 14,
        zIndex: 600,
        background: theme.panelBg,
        backdropFilter: theme.blur,
        border: theme.pillBorder,
        borderRadius: 18,
        boxShadow: theme.pillShadow,
        color: theme.text,
        fontFamily: theme.font,
      }}
    >
      <div
        role="slider"
        aria-label="Saturation and brightness"
        aria-valuenow={Math.round(hsv.s)}
        onPointerDown={(event) => dragFractions(event, (x, y) => change({ h: hsv.h, s: x * 100, v: (1 - y) * 100 }))}
        style={{
          height: 158,
          borderRadius: 11,
          cursor: "crosshair",
          position: "relative",
          background: `linear-gradient(to top, #000, transparent), linear-gradient(to right, #fff, ${hsvToHex({ h: hsv.h, s: 100, v: 100 })})`,
        }}
      />
      <div
        role="slider"
        aria-label="Hue"
        aria-valuenow={Math.round(hsv.h)}
        onPointerDown={(event) => dragFractions(event, (x) => change({ ...hsv, h: x * 360 }))}
        style={{ height: 13, borderRadius: 7, background: RAINBOW, cursor: "pointer" }}
      />
      {showAlpha ? (
        <div
          role="slider"
          aria-label="Opacity"
          aria-valuenow={alpha}
          onPointerDown={(event) =>
            dragFractions(event, (x) => {
              const next = Math.round(x * 100);
              setAlpha(next);
              onChange(hex, next);
            })
          }
          style={{ height: 13, borderRadius: 7, background: `linear-gradient(to right, transparent, ${hex}), #3A3631`, cursor: "pointer" }}
        />
      ) : null}
      <div style={{ display: "flex", gap: 8, alignItems: "center" }}>
        <span style={{ fontSize: 11, opacity: 0.7 }}>HEX</span>
        <input
          aria-label="Hex colour"
          maxLength={7}
          value={hexText}
          {...stopCanvasKeys}
          onChange={(event) => {
            setHexText(event.target.value);
            const valid = parseHex6(event.target.value);
            if (valid) {
              setHsv(hexToHsv(valid));
              onChange(valid, alpha);
            }
          }}
          style={{
            flex: 1,
            fontFamily: theme.mono,
            background: theme.controlBg,
            color: theme.text,
            border: "none",
            borderRadius: 8,
            padding: "6px 8px",
          }}
        />
        {showAlpha ? <span style={{ fontVariantNumeric: "tabular-nums" }}>{`${alpha}%`}</span> : null}
      </div>
      <div style={{ display: "flex", gap: 8, alignItems: "center" }}>
        {dropper ? (
          <IslandTooltip label="Pick colour from screen">
            <button
              type="button"
              aria-label="Pick colour from screen"
              onClick={() =>
                void eyeDropper()
                  ?.open()
                  .then((result) => {
                    const picked = parseHex6(result.sRGBHex);
                    if (picked) pickHex(picked);
                  })
                  .catch(() => undefined)
              }
              style={{ width: 26, height: 26, borderRadius: 13, border: "none", background: theme.controlBg, color: theme.text }}
            >
              ⌖
            </button>
          </IslandTooltip>
        ) : null}
        {allowNone ? (
          <IslandTooltip label={noneActive ? "None is on. Click to fill again" : "None: no fill / no colour"}>
            <button
              type="button"
              aria-label="None"
              aria-pressed={noneActive}
              onClick={onNone}
              style={{
                width: 26,
                height: 26,
                borderRadius: 13,
                border: "none",
                background: "linear-gradient(135deg, #fff 45%, #C0473F 45%, #C0473F 55%, #fff 55%)",
              }}
            />
          </IslandTooltip>
        ) : null}
        {SWATCHES.map((swatch) => (
          <IslandTooltip key={swatch} label={nearestColourName(swatch)}>
            <button
              type="button"
              aria-label={`${nearestColourName(swatch)} (${swatch})`}
              onClick={() => pickHex(swatch)}
              style={{
                width: 26,
                height: 26,
                borderRadius: 13,
                background: swatch,
                border: swatch.toLowerCase() === hex ? `2px solid ${theme.text}` : "2px solid transparent",
              }}
            />
          </IslandTooltip>
        ))}
      </div>
    </div>,
    document.body,
  );
}
