// The dark translucent panel of the diagram's floating bars and popovers.
export const POPOVER_PANEL = {
  borderRadius: 12,
  background: "rgba(24, 22, 20, 0.88)",
  border: "1px solid rgba(236, 232, 228, 0.12)",
  backdropFilter: "blur(12px)",
  color: "#ECE8E4",
  pointerEvents: "all",
} as const;
