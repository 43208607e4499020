// The looks every field shares: border, helper colour and focus ring by state, and the shadow
// (drawn by the field box, `FieldBox`).
import type { CSSProperties } from "react";

export type FieldState = "default" | "error" | "warning" | "success";

interface StateLook {
  border: string;
  helper: string;
  ring: string;
}

const LOOKS: Readonly<Record<FieldState, StateLook>> = {
  default: { border: "var(--border-sub)", helper: "var(--text-ter)", ring: "var(--color-teal-8)" },
  error: { border: "var(--danger)", helper: "var(--text-destructive)", ring: "var(--danger)" },
  warning: { border: "var(--warning)", helper: "var(--text-warning)", ring: "var(--warning)" },
  success: { border: "var(--success)", helper: "var(--text-success)", ring: "var(--success)" },
};

export const fieldBorderColor = (state: FieldState) => LOOKS[state].border;
export const fieldHelperColor = (state: FieldState) => LOOKS[state].helper;
export const fieldRingColor = (state: FieldState) => LOOKS[state].ring;

export function focusRing(color: string): string {
  return `0 0 0 2px color-mix(in srgb, ${color} 50%, transparent)`;
}

const HOVER_INSET = "inset 0 0 0 1px var(--border)";

/** Focus ring while focused; the inset line while hovered in the default state; else elevated. */
export function fieldShadow(state: FieldState, focused: boolean, hovered: boolean): string {
  if (focused) return focusRing(fieldRingColor(state));
  if (hovered && state === "default") return HOVER_INSET;
  return "var(--shadow-elevated)";
}

export const fieldFill = (disabled: boolean | undefined) => (disabled ? "var(--bg-hover)" : "var(--bg-elevated)");

/** The props every labelled field takes for its frame. */
export interface FieldFrameProps {
  label?: string;
  helperText?: string;
  state?: FieldState;
  reserveHelper?: boolean;
  containerStyle?: CSSProperties;
  disabled?: boolean;
  id?: string;
}
