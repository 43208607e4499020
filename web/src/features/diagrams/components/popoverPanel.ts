// The dark translucent look of the diagram page's floating panels.
import type { CSSProperties } from "react";

export const POPOVER_PANEL: CSSProperties = {
  background: "rgba(18, 16, 13, 0.58)",
  backdropFilter: "blur(9px)",
  borderRadius: 18,
  boxShadow: "0px 10px 30px 0px rgba(0, 0, 0, 0.4), inset 0 0 0 1px rgba(236, 232, 228, 0.16)",
  color: "#EAE7E4",
  fontFamily: "'PP Neue Montreal', system-ui, sans-serif",
};
