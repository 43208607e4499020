// The view switcher as a strip of segments with a pill that glides to the selected one.
import { animate, motion, useMotionValue } from "motion/react";
import { useLayoutEffect, useRef, useState, type ReactElement, type ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { LabeledTooltip } from "../Tooltip";
import { SWITCH_EASE, type ViewSwitcherItem } from "./viewSwitcherItems";

export interface SegmentedSwitcherProps<V extends string> {
  items: ViewSwitcherItem<V>[];
  value: V | undefined;
  onValueChange: (value: V) => void;
  compact: boolean;
  measuring: boolean;
  "aria-label"?: string;
  className?: string;
}

export function SegmentedSwitcher<V extends string>({
  items,
  value,
  onValueChange,
  compact,
  measuring,
  className,
  ...rest
}: SegmentedSwitcherProps<V>) {
  const strip = useRef<HTMLDivElement>(null);
  const buttons = useRef<(HTMLButtonElement | null)[]>([]);
  const selectedIndex = items.findIndex((item) => item.value === value);
  const left = useMotionValue(0);
  const width = useMotionValue(0);
  const [pillShown, setPillShown] = useState(false);

  useLayoutEffect(() => {
    if (measuring) return;
    const button = buttons.current[selectedIndex];
    const host = strip.current;
    if (!button || !host) {
      setPillShown(false);
      return;
    }
    const offset = button.getBoundingClientRect().left - host.getBoundingClientRect().left;
    const size = button.getBoundingClientRect().width;
    if (!pillShown) {
      // The first placement jumps; later ones glide.
      left.set(offset);
      width.set(size);
      setPillShown(true);
      return;
    }
    const transition = { duration: 0.32, ease: SWITCH_EASE };
    const moves = [animate(left, offset, transition), animate(width, size, transition)];
    return () => moves.forEach((move) => move.stop());
  }, [selectedIndex, items.length, compact, measuring, pillShown, left, width]);

  return (
    <div
      ref={strip}
      role="tablist"
      aria-label={rest["aria-label"]}
      className={cn("relative inline-flex items-center", className)}
      style={{
        gap: 2,
        padding: 2,
        height: 32,
        background: "var(--bg-elevated)",
        border: "1px solid var(--border-elevated)",
        borderRadius: "var(--radius-md)",
        boxShadow: "var(--shadow-elevated)",
      }}
    >
      {!measuring && pillShown && selectedIndex >= 0 && (
        <motion.span
          aria-hidden
          data-view-switcher-pill
          className="absolute"
          style={{
            top: 2,
            bottom: 2,
            left,
            width,
            background: "var(--bg-active)",
            borderRadius: "var(--radius-sm)",
            boxShadow: "0 1px 2px color-mix(in srgb, #000 20%, transparent)",
          }}
        />
      )}
      {items.map((item, index) => {
        const selected = index === selectedIndex;
        const textLabel = typeof item.label === "string" ? item.label : undefined;
        const button = (
          <button
            key={item.value}
            ref={(node) => {
              buttons.current[index] = node;
            }}
            type="button"
            role="tab"
            aria-selected={selected}
            aria-disabled={item.disabled || undefined}
            aria-label={item.ariaLabel ?? (compact ? textLabel : undefined)}
            disabled={item.disabled}
            onClick={() => onValueChange(item.value)}
            className={cn(
              "relative inline-flex items-center border-0 bg-transparent font-medium",
              item.disabled && "cursor-not-allowed opacity-50",
            )}
            style={{
              gap: 6,
              height: 28,
              padding: compact ? "0 8px" : "0 10px",
              color: selected ? "var(--text-pri)" : "var(--text-sec)",
              fontSize: 13,
              letterSpacing: "0.011em",
              borderRadius: "var(--radius-sm)",
              transition: "color 200ms cubic-bezier(0.32,0.72,0,1)",
            }}
          >
            {item.icon && (
              <span aria-hidden className="inline-flex shrink-0 items-center justify-center" style={{ width: 14, height: 14 }}>
                {item.icon}
              </span>
            )}
            {!compact && item.label}
          </button>
        );
        return compact && !measuring ? tooltipAround(item.value, item.label, button) : button;
      })}
    </div>
  );
}

function tooltipAround(key: string, label: ReactNode, button: ReactElement): ReactNode {
  return (
    <LabeledTooltip key={key} label={label} side="bottom" delayDuration={250}>
      {button}
    </LabeledTooltip>
  );
}
