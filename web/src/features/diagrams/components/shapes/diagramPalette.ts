// Fills of the plan's drawn shapes.
export const DIAGRAM_PALETTE = {
  highlight: "#F0EEEC",
  body: "#CDCAC6",
  inset: "#B8B3AF",
  ink: "#201E1B",
  glass: "#5E8284",
} as const;

// Handle discs and their rings, by the kind of handle.
export const HANDLE_COLOURS = {
  wall: { disc: "#E8944F", ring: "#3A1E0C" },
  window: { disc: "#4FA3E3", ring: "#0E2A40" },
  base: { disc: "#BBA1F2", ring: "#302246" },
  knuckle: { disc: "#EE8EB5", ring: "#482338" },
  "column-tip": { disc: "#68D5A3", ring: "#183C2C" },
  yoke: { disc: "#ECD66D", ring: "#423A17" },
  "emitter-tab": { disc: "#6EDCE5", ring: "#183B40" },
  camera: { disc: "#A3B5EF", ring: "#26334D" },
} as const;

export type HandleKind = keyof typeof HANDLE_COLOURS;
