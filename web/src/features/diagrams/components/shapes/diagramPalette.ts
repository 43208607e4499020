// Fills of the plan's drawn shapes.
export const DIAGRAM_PALETTE = {
  highlight: "#F0EEEC",
  body: "#CDCAC6",
  inset: "#B8B3AF",
  ink: "#201E1B",
  glass: "#5E8284",
} as const;
