// The look the collaborators settings' tables share: a sideways scroll below their width, and
// actions that appear when the row is hovered or focused.
import type { CSSProperties } from "react";

export const scrollBelow = (minWidth: number): { outer: CSSProperties; table: CSSProperties } => ({
  outer: { overflowX: "auto" },
  table: { width: "100%", minWidth, borderCollapse: "collapse", fontSize: 13 },
});

export const HEAD_CELL: CSSProperties = {
  textAlign: "left",
  padding: "6px 8px",
  fontSize: 11,
  fontWeight: 600,
  color: "var(--text-ter)",
  textTransform: "uppercase",
};
export const CELL: CSSProperties = { padding: "8px", borderTop: "1px solid var(--border-sub)", verticalAlign: "middle" };
export const HOVER_ACTION = "opacity-0 transition-opacity group-hover:opacity-100 focus-visible:opacity-100";
// Names and addresses stay out of the analytics service's session captures.
export const NO_CAPTURE = "ph-no-capture";
