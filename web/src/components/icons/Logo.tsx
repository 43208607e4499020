// The brand mark: three offset bars, alone or with the word mark whose second half is set in
// the brand red.
import { motion } from "motion/react";
import type { ReactNode } from "react";

import { cn } from "@/lib/util/cn";

const BRAND_NAME = "Reelmark";
const BRAND_RED = "var(--color-brand-reelmark-red, #E94740)";
const WORD_FIRST_HALF = "Reel";
const WORD_SECOND_HALF = "mark";

type BarGeometry = { width: number; height: number; radius: number; rows: readonly [number, number, number]; shift: number };

const BAR_MARK: BarGeometry = { width: 192.31, height: 53.85, radius: 11.54, rows: [0, 70.7, 146.15], shift: 13.46 };
const SMALL_BAR_MARK: BarGeometry = { width: 156.87, height: 43.92, radius: 9.41, rows: [0, 58.04, 119.22], shift: 10.98 };

const WORD_MARK_WIDTH = 797.91;
const WORD_MARK_HEIGHT = 136;
const ICON_TEXT_WIDTH = 937.05;
const ICON_TEXT_HEIGHT = 163.15;
const ICON_TEXT_GAP = 28;

const ENTRANCE = {
  initial: { opacity: 0, scale: 0.92 },
  animate: { opacity: 1, scale: 1 },
  transition: { type: "spring", stiffness: 300, damping: 24, delay: 0.1 },
} as const;

function Bars({ geometry }: { geometry: BarGeometry }) {
  return geometry.rows.map((y, row) => (
    <rect
      key={y}
      x={row === 1 ? geometry.shift : 0}
      y={y}
      width={geometry.width}
      height={geometry.height}
      rx={geometry.radius}
      fill="currentColor"
    />
  ));
}

// The word set to fill its box exactly, whatever face the lettering falls back to.
function Word({ x, y, width, height }: { x: number; y: number; width: number; height: number }) {
  return (
    <text
      x={x}
      y={y + height * 0.8}
      textLength={width}
      lengthAdjust="spacingAndGlyphs"
      fontSize={height}
      style={{ fontFamily: "var(--font-sans)", fontWeight: 600 }}
      fill="currentColor"
    >
      {WORD_FIRST_HALF}
      <tspan fill={BRAND_RED}>{WORD_SECOND_HALF}</tspan>
    </text>
  );
}

type MarkProps = { className: string; viewBox: string; label?: string; animate: boolean; children: ReactNode };

function Mark({ className, viewBox, label, animate, children }: MarkProps) {
  const a11y = label ? { role: "img", "aria-label": label } : { "aria-hidden": true };
  return animate ? (
    <motion.svg xmlns="http://www.w3.org/2000/svg" viewBox={viewBox} className={className} {...a11y} {...ENTRANCE}>
      {children}
    </motion.svg>
  ) : (
    <svg xmlns="http://www.w3.org/2000/svg" viewBox={viewBox} className={className} {...a11y}>
      {children}
    </svg>
  );
}

export type LogoProps = { variant?: "icon" | "icon-text" | "full"; className?: string; animate?: boolean };

export function Logo({ variant = "icon", className, animate = false }: LogoProps) {
  if (variant === "full") {
    return (
      <Mark
        className={cn("h-6 w-auto", className)}
        viewBox={`0 0 ${WORD_MARK_WIDTH} ${WORD_MARK_HEIGHT}`}
        label={BRAND_NAME}
        animate={animate}
      >
        <Word x={0} y={0} width={WORD_MARK_WIDTH} height={WORD_MARK_HEIGHT} />
      </Mark>
    );
  }
  if (variant === "icon-text") {
    const wordX = SMALL_BAR_MARK.width + SMALL_BAR_MARK.shift + ICON_TEXT_GAP;
    const wordHeight = ICON_TEXT_HEIGHT * 0.78;
    return (
      <Mark
        className={cn("h-8 w-auto", className)}
        viewBox={`0 0 ${ICON_TEXT_WIDTH} ${ICON_TEXT_HEIGHT}`}
        label={BRAND_NAME}
        animate={animate}
      >
        <Bars geometry={SMALL_BAR_MARK} />
        <Word x={wordX} y={(ICON_TEXT_HEIGHT - wordHeight) / 2} width={ICON_TEXT_WIDTH - wordX} height={wordHeight} />
      </Mark>
    );
  }
  return (
    <Mark className={cn("size-5", className)} viewBox={barMarkViewBox()} animate={animate}>
      <Bars geometry={BAR_MARK} />
    </Mark>
  );
}

function barMarkViewBox(): string {
  return `0 0 ${BAR_MARK.width + BAR_MARK.shift} 200`;
}

/** The bar mark as an image named for the product; the app shell shows it at 14 × 14 px. */
export function ReelmarkLogo({ className }: { className?: string }) {
  return (
    <svg
      xmlns="http://www.w3.org/2000/svg"
      viewBox={barMarkViewBox()}
      className={cn("size-3.5", className)}
      role="img"
      aria-label={BRAND_NAME}
    >
      <Bars geometry={BAR_MARK} />
    </svg>
  );
}
