// The colour choices under a beat: the five presets, the board's own palette (each removable) and
// a free colour picker whose last colour joins the palette when the picker closes.
import { useEffect, useRef, useState } from "react";

import { CustomColorPicker } from "@/components/primitives/CustomColorPicker";
import { BEAT_COLOR_PRESETS, isPresetSelected, isSameBeatColor, normalizeBeatHex, resolveBeatColor } from "../model/beatBoardColors";

const CUSTOM_RING = "conic-gradient(from 0deg, #f472b6, #ef4444, #f97316, #eab308, #22c55e, #38bdf8, #818cf8, #d946ef, #f472b6)";
const SWATCH = "h-5 w-5 rounded-full border border-black/10";
const RING = "0 0 0 2px var(--surface-1, #fff), 0 0 0 4px var(--text-pri, #111)";

export interface BeatColorRowProps {
  color: string;
  palette: readonly string[];
  onPreset: (token: string) => void;
  onCustom: (hex: string) => void;
  onRemoveFromPalette: (hex: string) => void;
}

export function BeatColorRow({ color, palette, onPreset, onCustom, onRemoveFromPalette }: BeatColorRowProps) {
  const [picking, setPicking] = useState(false);
  const picked = useRef<string | null>(null);
  const button = useRef<HTMLButtonElement>(null);
  const anchor = button.current?.getBoundingClientRect() ?? null;

  // Escape closes the picker without applying what was picked; the listener runs before the
  // picker's own.
  useEffect(() => {
    if (!picking) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") picked.current = null;
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [picking]);

  const close = (open: boolean) => {
    if (open) return;
    setPicking(false);
    if (picked.current) onCustom(picked.current);
    picked.current = null;
  };

  return (
    <div className="flex flex-wrap items-center gap-1.5" role="group" aria-label="Beat colour">
      {BEAT_COLOR_PRESETS.map((preset) => (
        <button
          key={preset.id}
          type="button"
          title={preset.id}
          aria-label={preset.id}
          aria-pressed={isPresetSelected(color, preset)}
          className={SWATCH}
          style={{ background: preset.accent, boxShadow: isPresetSelected(color, preset) ? RING : undefined }}
          onClick={() => onPreset(preset.token)}
        />
      ))}
      {palette.map((hex) => {
        const selected = color.trim().startsWith("#") && isSameBeatColor(color, hex);
        return (
          <span key={hex} className="group relative">
            <button
              type="button"
              title={hex}
              aria-label={hex}
              aria-pressed={selected}
              className={SWATCH}
              style={{ background: hex, boxShadow: selected ? RING : undefined }}
              onClick={() => onCustom(hex)}
            />
            <button
              type="button"
              title="Remove from palette"
              aria-label={`Remove ${hex} from palette`}
              className="absolute -right-1 -top-1 hidden h-3 w-3 rounded-full bg-black/70 text-[8px] leading-3 text-white group-hover:block group-focus-within:block"
              onClick={() => onRemoveFromPalette(hex)}
            >
              ×
            </button>
          </span>
        );
      })}
      <button
        ref={button}
        type="button"
        title="Add custom color"
        aria-label="Add custom color"
        className="h-5 w-5 rounded-full p-[3px]"
        style={{ background: CUSTOM_RING }}
        onClick={() => setPicking(true)}
      >
        <span className="block h-full w-full rounded-full bg-[var(--surface-1,#fff)]" />
      </button>
      <CustomColorPicker
        open={picking}
        initialHex={normalizeBeatHex(color) ?? resolveBeatColor(color, false).accentHex}
        anchorRect={anchor}
        onChange={(hex) => (picked.current = hex)}
        onOpenChange={close}
      />
    </div>
  );
}
