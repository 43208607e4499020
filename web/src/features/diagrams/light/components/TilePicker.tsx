// A sideways carousel of tiles in which the centred tile is the choice: scrolling it, clicking a
// tile or the arrow keys choose, and a choice made elsewhere scrolls it into the centre.
import { useEffect, useLayoutEffect, useRef, useState, type ReactNode } from "react";

import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { useReducedMotionPreference } from "@/lib/appearance/reducedMotion";
import {
  measureHorizontalScroll,
  NO_HORIZONTAL_OVERFLOW,
  SCROLL_FADE_LEFT,
  SCROLL_FADE_RIGHT,
  sameHorizontalScroll,
} from "@/components/table/unified/horizontalScroll";

import { PANEL_COLOURS } from "../../components/popoverPanel";
import { nearestTile, TILE, tileKeyTarget, tileScrollLeft } from "../model/tileStrip";
import { beginPopoverBusy, endPopoverBusy } from "./popoverState";

export interface TileOption<T extends string> {
  value: T;
  label: string;
  art: ReactNode;
}

export interface TilePickerProps<T extends string> {
  label: string;
  options: readonly TileOption<T>[];
  value: T;
  onChoose: (value: T) => void;
  onRest?: (value: T) => void;
}

const SETTLE_MS = 120;
const FADE = { position: "absolute", top: 0, bottom: 0, width: 64, pointerEvents: "none" } as const;

export function TilePicker<T extends string>({ label, options, value, onChoose, onRest }: TilePickerProps<T>) {
  const strip = useRef<HTMLDivElement>(null);
  const tiles = useRef<(HTMLButtonElement | null)[]>([]);
  const settle = useRef<ReturnType<typeof setTimeout> | null>(null);
  const programmatic = useRef(false);
  const shown = useRef(false);
  const reduced = useReducedMotionPreference();
  const [overflow, setOverflow] = useState(NO_HORIZONTAL_OVERFLOW);
  const selected = Math.max(
    0,
    options.findIndex((option) => option.value === value),
  );
  const latest = useRef({ options, selected, onChoose, onRest });
  latest.current = { options, selected, onChoose, onRest };

  const updateFades = () => {
    const element = strip.current;
    if (!element) return;
    const next = measureHorizontalScroll(element);
    setOverflow((current) => (sameHorizontalScroll(current, next) ? current : next));
  };

  // A choice made elsewhere: bring its tile to the centre.
  useLayoutEffect(() => {
    const element = strip.current;
    const target = tileScrollLeft(selected);
    const first = !shown.current;
    shown.current = true;
    if (!element || typeof element.scrollTo !== "function" || Math.abs(element.scrollLeft - target) <= 1) {
      latest.current.onRest?.(options[selected]?.value ?? value);
      return;
    }
    const smooth = !first && !reduced;
    programmatic.current = smooth;
    element.scrollTo({ left: target, behavior: smooth ? "smooth" : "instant" });
    if (!smooth) latest.current.onRest?.(options[selected]?.value ?? value);
    updateFades();
  }, [selected, reduced, options, value]);

  // Leaving while the strip settles ends its gesture.
  useEffect(
    () => () => {
      if (settle.current === null) return;
      clearTimeout(settle.current);
      endPopoverBusy();
    },
    [],
  );

  const onScroll = () => {
    updateFades();
    if (settle.current === null) beginPopoverBusy();
    else clearTimeout(settle.current);
    settle.current = setTimeout(() => {
      settle.current = null;
      endPopoverBusy();
      const now = latest.current;
      const index = nearestTile(strip.current?.scrollLeft ?? 0, now.options.length);
      const centred = now.options[index];
      const wasProgrammatic = programmatic.current;
      programmatic.current = false;
      if (!centred) return;
      now.onRest?.(centred.value);
      if (!wasProgrammatic && index !== now.selected) now.onChoose(centred.value);
    }, SETTLE_MS);
  };

  const choose = (index: number) => {
    const option = options[index];
    if (option && index !== selected) onChoose(option.value);
  };

  return (
    <div
      role="radiogroup"
      aria-label={label}
      style={{ position: "relative", height: 95, borderRadius: 14, boxShadow: `inset 0 0 0 1px ${PANEL_COLOURS.ring}`, overflow: "hidden" }}
    >
      <div
        ref={strip}
        onScroll={onScroll}
        className="[scrollbar-width:none] [&::-webkit-scrollbar]:hidden"
        style={{
          display: "flex",
          alignItems: "center",
          gap: TILE.gap,
          height: 79,
          marginTop: 8,
          overflowX: "auto",
          scrollSnapType: "x mandatory",
          padding: `0 calc(50% - ${TILE.width / 2}px)`,
        }}
      >
        {options.map((option, index) => (
          <LabeledTooltip key={option.value} label={option.label} side="top">
            <Button
              ref={(element) => {
                tiles.current[index] = element;
              }}
              variant="ghost"
              role="radio"
              aria-checked={index === selected}
              aria-label={option.label}
              data-dg-tile={option.value}
              tabIndex={index === selected ? 0 : -1}
              onClick={() => choose(index)}
              onKeyDown={(event) => {
                const target = tileKeyTarget(event.key, index, options.length);
                if (target === null) return;
                event.preventDefault();
                tiles.current[target]?.focus({ preventScroll: true });
                choose(target);
              }}
              style={{
                flex: "none",
                width: TILE.width,
                height: TILE.height,
                padding: 0,
                scrollSnapAlign: "center",
                opacity: index === selected ? 1 : 0.55,
              }}
            >
              {option.art}
            </Button>
          </LabeledTooltip>
        ))}
      </div>
      {overflow.canScrollLeft && <span aria-hidden="true" style={{ ...FADE, left: 0, background: SCROLL_FADE_LEFT }} />}
      {overflow.canScrollRight && <span aria-hidden="true" style={{ ...FADE, right: 0, background: SCROLL_FADE_RIGHT }} />}
    </div>
  );
}
