// The tints of the console's accents: a soft background and the matching text colour.
export type Accent = "accent" | "success" | "info" | "warning" | "danger";

const TEXT: Record<Accent, string> = {
  accent: "var(--accent-text)",
  success: "var(--text-success)",
  info: "var(--text-info)",
  warning: "var(--text-warning)",
  danger: "var(--text-destructive)",
};

export function accentTint(accent: Accent): { background: string; color: string } {
  return { background: `color-mix(in srgb, var(--${accent}) 18%, transparent)`, color: TEXT[accent] };
}
