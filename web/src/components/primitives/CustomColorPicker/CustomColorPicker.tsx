import { useEffect, useRef, useState } from "react";
import { installStyleOnce } from "@/lib/appearance/installStyleOnce";
import { OVERLAY_LAYERS } from "../overlay/layers";
import { OverlayPortal } from "../overlay/OverlayPortal";
import { COLOR_PRESETS, hexToHsv, hsvToHex, parseHex, pickerPosition, PANEL_WIDTH, type AnchorRect, type Hsv } from "./colorModel";
import { SaturationArea } from "./SaturationArea";

export interface CustomColorPickerProps {
  open: boolean;
  initialHex?: string;
  onChange: (hex: string) => void;
  onOpenChange: (open: boolean) => void;
  anchorRect?: AnchorRect | null;
}

const HUE_CLASS = "custom-color-picker-hue";
const HUE_TRACK = "linear-gradient(to right, #f00, #ff0, #0f0, #0ff, #00f, #f0f, #f00)";

// Range thumbs can only be styled through pseudo-elements.
installStyleOnce(
  "rk-color-picker-hue",
  `.${HUE_CLASS}{-webkit-appearance:none;appearance:none;height:8px;border-radius:9999px;background:${HUE_TRACK};outline:none}` +
    `.${HUE_CLASS}::-webkit-slider-thumb{-webkit-appearance:none;width:14px;height:14px;border-radius:9999px;background:var(--rk-hue-thumb);border:2px solid #fff;box-shadow:0 0 0 1px rgba(0,0,0,.25);cursor:pointer}` +
    `.${HUE_CLASS}::-moz-range-thumb{width:14px;height:14px;border-radius:9999px;background:var(--rk-hue-thumb);border:2px solid #fff;box-shadow:0 0 0 1px rgba(0,0,0,.25);cursor:pointer}`,
);

function useWindowSize(active: boolean) {
  const read = () => ({ width: window.innerWidth, height: window.innerHeight });
  const [size, setSize] = useState(read);
  useEffect(() => {
    if (!active) return;
    const update = () => setSize(read());
    update();
    window.addEventListener("resize", update);
    return () => window.removeEventListener("resize", update);
  }, [active]);
  return size;
}

/** A free colour picker floating at an anchor: presets, a saturation–value area, hue and hex. */
export function CustomColorPicker({ open, initialHex = "#ff0000", onChange, onOpenChange, anchorRect }: CustomColorPickerProps) {
  const [hsv, setHsv] = useState<Hsv>(() => hexToHsv(initialHex));
  const [hexText, setHexText] = useState(() => (parseHex(initialHex) ?? "#000000").slice(1));
  const panelRef = useRef<HTMLDivElement>(null);
  const viewport = useWindowSize(open);

  useEffect(() => {
    if (!open) return;
    setHsv(hexToHsv(initialHex));
    setHexText((parseHex(initialHex) ?? "#000000").slice(1));
  }, [open, initialHex]);

  const onOpenChangeRef = useRef(onOpenChange);
  onOpenChangeRef.current = onOpenChange;
  useEffect(() => {
    if (!open) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") onOpenChangeRef.current(false);
    };
    const onPress = (event: MouseEvent) => {
      if (panelRef.current && !panelRef.current.contains(event.target as Node)) onOpenChangeRef.current(false);
    };
    document.addEventListener("keydown", onKey);
    // Attached on the next tick, so the press that opened the picker does not close it.
    const timer = setTimeout(() => document.addEventListener("mousedown", onPress), 0);
    return () => {
      clearTimeout(timer);
      document.removeEventListener("keydown", onKey);
      document.removeEventListener("mousedown", onPress);
    };
  }, [open]);

  if (!open) return null;

  const current = hsvToHex(hsv);
  const apply = (next: Hsv, hex = hsvToHex(next)) => {
    setHsv(next);
    setHexText(hex.slice(1));
    onChange(hex);
  };
  const { left, top } = pickerPosition(anchorRect, viewport);

  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.colorPicker}>
      {(layer) => (
        <div
          ref={panelRef}
          role="dialog"
          aria-label="Custom color picker"
          onPointerDown={(event) => event.stopPropagation()}
          onMouseDown={(event) => event.stopPropagation()}
          style={{
            position: "fixed",
            left,
            top,
            zIndex: layer.zIndex,
            width: PANEL_WIDTH,
            padding: 8,
            border: "1px solid hsl(var(--ui-border))",
            background: "hsl(var(--card))",
            borderRadius: "var(--radius, 16px)",
            boxShadow: "0 10px 15px -3px rgb(0 0 0 / 0.1), 0 4px 6px -4px rgb(0 0 0 / 0.1)",
          }}
        >
          <div style={{ display: "grid", gridTemplateColumns: "repeat(9, 1fr)", gap: 4, marginBottom: 8 }}>
            {COLOR_PRESETS.map((preset) => {
              const chosen = preset.hex.toLowerCase() === current.toLowerCase();
              return (
                <button
                  key={preset.hex}
                  type="button"
                  aria-label={preset.label}
                  title={preset.label}
                  aria-pressed={chosen}
                  onClick={() => apply(hexToHsv(preset.hex), preset.hex)}
                  className="transition-transform hover:scale-110"
                  style={{
                    width: 24,
                    height: 24,
                    padding: 0,
                    borderRadius: 9999,
                    background: preset.hex,
                    border: `1px solid ${chosen ? "hsl(var(--foreground))" : "hsl(var(--ui-border))"}`,
                    boxShadow: chosen ? "0 0 0 2px hsl(var(--foreground))" : undefined,
                    transform: chosen ? "scale(1.1)" : undefined,
                    cursor: "pointer",
                  }}
                />
              );
            })}
          </div>
          <SaturationArea hsv={hsv} onPick={(s, v) => apply({ ...hsv, s, v })} />
          <input
            type="range"
            min={0}
            max={360}
            step={1}
            aria-label="Hue"
            value={Math.round(hsv.h)}
            onChange={(event) => apply({ ...hsv, h: Number(event.target.value) })}
            className={HUE_CLASS}
            style={{ width: "100%", marginTop: 8, ["--rk-hue-thumb" as string]: `hsl(${hsv.h} 100% 50%)` }}
          />
          <div style={{ display: "flex", alignItems: "center", gap: 8, marginTop: 8 }}>
            <div style={{ position: "relative", flex: 1 }}>
              <span
                aria-hidden
                style={{
                  position: "absolute",
                  left: 8,
                  top: "50%",
                  transform: "translateY(-50%)",
                  fontSize: 12,
                  fontFamily: "monospace",
                  color: "hsl(var(--muted-foreground))",
                }}
              >
                #
              </span>
              <input
                aria-label="Hex value"
                value={hexText}
                spellCheck={false}
                autoCapitalize="off"
                autoCorrect="off"
                onChange={(event) => {
                  setHexText(event.target.value.replace(/^#/, ""));
                  const parsed = parseHex(event.target.value);
                  if (parsed) {
                    setHsv(hexToHsv(parsed));
                    onChange(parsed);
                  }
                }}
                style={{
                  width: "100%",
                  height: 32,
                  paddingLeft: 20,
                  paddingRight: 8,
                  border: "1px solid hsl(var(--input))",
                  borderRadius: 8,
                  background: "hsl(var(--background))",
                  color: "hsl(var(--foreground))",
                  fontSize: 12,
                  fontFamily: "monospace",
                }}
              />
            </div>
            <span
              aria-hidden
              style={{ width: 28, height: 28, borderRadius: 8, border: "1px solid hsl(var(--ui-border))", background: current }}
            />
          </div>
        </div>
      )}
    </OverlayPortal>
  );
}
