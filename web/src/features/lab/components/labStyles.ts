// The lab pages' shared look: plain style objects of the design tokens.
import type { CSSProperties } from "react";

export const LAB_FONT = '"PP Neue Montreal", system-ui, -apple-system, sans-serif';
export const LAB_MONO = '"PP Neue Montreal Mono", ui-monospace, monospace';

export const labStyles = {
  page: { minHeight: "100vh", background: "var(--bg-app)", color: "var(--text-pri)", fontFamily: LAB_FONT },
  header: {
    display: "flex",
    alignItems: "center",
    gap: "var(--space-3)",
    padding: "var(--space-4) var(--space-6)",
    borderBottom: "1px solid var(--border-sub)",
    background: "var(--bg-page)",
  },
  title: { fontSize: "var(--text-page-title)", fontWeight: 600, letterSpacing: "-0.01em", color: "var(--text-pri)", margin: 0 },
  subtitle: { fontSize: "var(--text-body)", color: "var(--text-sec)", margin: 0 },
  main: { padding: "var(--space-6)", display: "flex", flexDirection: "column", gap: "var(--space-8)" },
  sectionTitle: { fontSize: "var(--text-section)", fontWeight: 600, color: "var(--text-pri)", margin: "0 0 var(--space-3)" },
  card: {
    background: "var(--bg-surface)",
    border: "1px solid var(--border-sub)",
    borderRadius: "var(--radius-lg)",
    padding: "var(--space-5)",
  },
  link: { color: "var(--text-link)", textDecoration: "none", fontSize: "var(--text-body)", fontWeight: 500 },
} satisfies Record<string, CSSProperties>;

/** The micro-sized, upper-case label of the lab's bars and swatches. */
export const MICRO_LABEL: CSSProperties = {
  fontSize: "var(--text-micro)",
  color: "var(--text-ter)",
  letterSpacing: "0.04em",
  textTransform: "uppercase",
};

/** A pressable pill in the theme toggle's look; `pressed` marks the current choice. */
export function pillButtonStyle(pressed: boolean): CSSProperties {
  return {
    padding: "6px 12px",
    borderRadius: "var(--radius-md)",
    border: "1px solid var(--border-sub)",
    fontSize: "var(--text-caption)",
    fontWeight: 500,
    background: pressed ? "var(--bg-hover)" : "transparent",
    color: pressed ? "var(--text-pri)" : "var(--text-sec)",
    cursor: "pointer",
  };
}
