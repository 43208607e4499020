import type { CSSProperties } from "react";

/** A number input without the engine's spin arrows, figures aligned for stepping. */
export const PLAIN_NUMBER_INPUT: CSSProperties = {
  appearance: "textfield",
  MozAppearance: "textfield",
  border: "none",
  outline: "none",
  background: "transparent",
  padding: 0,
  margin: 0,
  minWidth: 0,
  textAlign: "center",
  font: "inherit",
  fontSize: 14,
  fontVariantNumeric: "tabular-nums",
  color: "var(--text-pri)",
};
