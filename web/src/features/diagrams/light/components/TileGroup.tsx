// A caption over a grid of small tiles, one of which is chosen; the arrow keys wrap around. Tiles
// show their label, or a picture with the label as its tooltip.
import { useRef, type ReactNode } from "react";

import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";

import { PANEL_COLOURS } from "../../components/popoverPanel";

export interface TileGroupOption<T extends string> {
  value: T;
  label: string;
  ariaLabel?: string;
  art?: ReactNode;
}

export interface TileGroupProps<T extends string> {
  caption: string;
  groupLabel: string;
  testId: string;
  tileAttribute: string;
  options: readonly TileGroupOption<T>[];
  value: T;
  onChoose: (value: T) => void;
  /** One column per option unless given. */
  columns?: number;
}

const STEP: Record<string, 1 | -1> = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };

export function TileGroup<T extends string>({
  caption,
  groupLabel,
  testId,
  tileAttribute,
  options,
  value,
  onChoose,
  columns = options.length,
}: TileGroupProps<T>) {
  const tiles = useRef<(HTMLButtonElement | null)[]>([]);
  const selected = options.findIndex((option) => option.value === value);
  return (
    <div style={{ display: "grid", gap: 6 }}>
      <span style={{ fontSize: 11, color: PANEL_COLOURS.dimText }}>{caption}</span>
      <div
        role="radiogroup"
        aria-label={groupLabel}
        data-testid={testId}
        style={{ display: "grid", gridTemplateColumns: `repeat(${columns}, 1fr)`, gridAutoRows: "minmax(32px, auto)", gap: 8 }}
      >
        {options.map((option, index) => {
          const tile = (
            <Button
              key={option.value}
              ref={(element) => {
                tiles.current[index] = element;
              }}
              variant="ghost"
              size="sm"
              role="radio"
              aria-checked={index === selected}
              aria-label={option.ariaLabel ?? option.label}
              tabIndex={index === Math.max(0, selected) ? 0 : -1}
              {...{ [`data-${tileAttribute}`]: option.value }}
              onClick={() => option.value !== value && onChoose(option.value)}
              onKeyDown={(event) => {
                const step = STEP[event.key];
                if (!step) return;
                event.preventDefault();
                const next = (index + step + options.length) % options.length;
                const option = options[next];
                if (!option) return;
                tiles.current[next]?.focus();
                onChoose(option.value);
              }}
              style={{ fontSize: 11, opacity: index === selected ? 1 : 0.55, ...(option.art ? { height: "auto", padding: 6 } : null) }}
            >
              {option.art ?? option.label}
            </Button>
          );
          return option.art ? (
            <LabeledTooltip key={option.value} label={option.label} side="top">
              {tile}
            </LabeledTooltip>
          ) : (
            tile
          );
        })}
      </div>
    </div>
  );
}
