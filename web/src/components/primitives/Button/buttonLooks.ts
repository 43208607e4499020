// Variant and size tables of the button.
import type { CSSProperties } from "react";

export type ButtonVariant = "primary" | "secondary" | "ghost" | "destructive" | "ai";
export type ButtonSize = "sm" | "md" | "lg" | "chip" | "icon-circle";

interface VariantLook {
  fill: string;
  fillHover: string;
  fillPressed: string;
  text: string;
  border: string;
  borderHover: string;
  borderPressed: string;
  shadow: string;
}

const T = "transparent";

export const VARIANTS: Readonly<Record<ButtonVariant, VariantLook>> = {
  primary: {
    fill: "var(--accent)",
    fillHover: "var(--accent-hover)",
    fillPressed: "var(--accent-pressed)",
    text: "var(--accent-text)",
    border: T,
    borderHover: T,
    borderPressed: T,
    shadow: "none",
  },
  secondary: {
    fill: "var(--bg-secondary-btn)",
    fillHover: "var(--bg-secondary-btn-hover)",
    fillPressed: "var(--bg-active)",
    text: "var(--text-pri)",
    border: "var(--border-secondary-btn)",
    borderHover: "var(--border)",
    borderPressed: "var(--border)",
    shadow: "var(--shadow-secondary-btn)",
  },
  ghost: {
    fill: T,
    fillHover: "var(--bg-hover)",
    fillPressed: "var(--bg-active)",
    text: "var(--text-pri)",
    border: T,
    borderHover: T,
    borderPressed: T,
    shadow: "none",
  },
  destructive: {
    fill: "var(--color-red-9)",
    fillHover: "var(--color-red-10)",
    fillPressed: "var(--color-red-8)",
    text: "var(--text-on-solid-light)",
    border: T,
    borderHover: T,
    borderPressed: T,
    shadow: "none",
  },
  ai: {
    fill: "var(--ai)",
    fillHover: "var(--ai-hover)",
    fillPressed: "var(--ai-pressed)",
    text: "var(--ai-text)",
    border: T,
    borderHover: T,
    borderPressed: T,
    shadow: "none",
  },
};

interface SizeLook {
  height: number;
  padding: number;
  fontSize: number;
  letterSpacing: string;
  iconBox: number;
  gap: number;
  radius: string;
  width?: number;
}

export const SIZES: Readonly<Record<ButtonSize, SizeLook>> = {
  sm: { height: 28, padding: 10, fontSize: 13, letterSpacing: "0.011em", iconBox: 14, gap: 6, radius: "var(--radius-md)" },
  md: { height: 32, padding: 12, fontSize: 14, letterSpacing: "0.007em", iconBox: 16, gap: 8, radius: "var(--radius-md)" },
  lg: { height: 40, padding: 16, fontSize: 14, letterSpacing: "0.007em", iconBox: 18, gap: 8, radius: "var(--radius-md)" },
  chip: { height: 32, padding: 14, fontSize: 11, letterSpacing: "0.022em", iconBox: 14, gap: 4, radius: "var(--radius-lg)" },
  "icon-circle": {
    height: 40,
    padding: 0,
    fontSize: 14,
    letterSpacing: "0.007em",
    iconBox: 16,
    gap: 0,
    radius: "50%",
    width: 40,
  },
};

export interface PressState {
  hovered: boolean;
  pressed: boolean;
  inactive: boolean;
}

export function buttonColors(variant: ButtonVariant, { hovered, pressed, inactive }: PressState): CSSProperties {
  const look = VARIANTS[variant];
  const fill = inactive ? look.fill : pressed ? look.fillPressed : hovered ? look.fillHover : look.fill;
  const border = pressed ? look.borderPressed : hovered ? look.borderHover : look.border;
  return { background: fill, border: `1px solid ${border}`, color: look.text, boxShadow: look.shadow };
}
